#include "core/settings/ini_manager.h"

#include "core/settings/atomic_file.h"
#include "core/settings/store_problems.h"
#include "core/shell/fault.h"
#include "core/util/text.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace brelvan::settings {

namespace {

enum class LineKind { Blank, Comment, Header, Entry, Other };

struct Line {
    std::string text;
    LineKind kind = LineKind::Other;
    std::string name; // section name of a header, key of an entry
};

struct SectionRange {
    std::size_t header; // index of the header line
    std::size_t end;    // one past the section's last line
};

Line classify(std::string text) {
    Line line{std::move(text), LineKind::Other, {}};
    const std::string_view trimmed = text::trim(line.text);
    if (trimmed.empty()) {
        line.kind = LineKind::Blank;
    } else if (trimmed.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (const std::string bare =
                   trimmed.front() == '[' ? CIniManager::StripComment(line.text) : std::string();
               bare.size() >= 2 && bare.back() == ']') {
        line.kind = LineKind::Header;
        line.name = std::string(text::trim(std::string_view(bare).substr(1, bare.size() - 2)));
    } else if (const auto equals = line.text.find('='); equals != std::string::npos) {
        line.kind = LineKind::Entry;
        line.name = std::string(text::trim(std::string_view(line.text).substr(0, equals)));
    }
    return line;
}

std::string entryValue(const Line& line) {
    const std::string_view raw = std::string_view(line.text).substr(line.text.find('=') + 1);
    const std::string_view cut = text::leftChars(text::trim(raw), CIniManager::MaxValueLength);
    return std::string(text::trimSpaces(cut));
}

// Editors on other systems often start a UTF-8 file with this mark; it is no part of the
// first line, and a rewrite keeps it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class Document {
public:
    static Document parse(std::string_view contents) {
        Document document;
        if (contents.starts_with(ByteOrderMark)) {
            document.byteOrderMark = true;
            contents.remove_prefix(ByteOrderMark.size());
        }
        while (!contents.empty()) {
            const auto newline = contents.find('\n');
            std::string_view line = contents.substr(0, newline);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            document.lines.push_back(classify(std::string(line)));
            const Line& added = document.lines.back();
            if (added.kind == LineKind::Header) {
                document.firstHeader_.emplace(text::upper(added.name), document.lines.size() - 1);
            }
            if (newline == std::string_view::npos) {
                break;
            }
            contents.remove_prefix(newline + 1);
        }
        return document;
    }

    std::string serialize() const {
        std::string out(byteOrderMark ? ByteOrderMark : std::string_view());
        for (const Line& line : lines) {
            out += line.text;
            out += "\r\n";
        }
        return out;
    }

    std::optional<SectionRange> findSection(std::string_view section) const {
        if (indexed_) {
            const auto found = firstHeader_.find(text::upper(section));
            return found == firstHeader_.end() ? std::nullopt
                                               : std::optional(rangeFrom(found->second));
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == LineKind::Header && text::iequals(lines[i].name, section)) {
                return rangeFrom(i);
            }
        }
        return std::nullopt;
    }

    // Changing the lines moves the headers: lookups go back to reading the lines.
    void forgetIndex() {
        indexed_ = false;
        firstHeader_.clear();
    }

    std::optional<std::size_t> findEntry(const SectionRange& range, std::string_view key) const {
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
            if (lines[i].kind == LineKind::Entry && text::iequals(lines[i].name, key)) {
                return i;
            }
        }
        return std::nullopt;
    }

    // The line after the section's last entry (or after its header when it has none), so that
    // comments and blank lines that lead into the next section stay with it.
    std::size_t insertionPoint(const SectionRange& range) const {
        std::size_t after = range.header + 1;
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
            if (lines[i].kind == LineKind::Entry || lines[i].kind == LineKind::Other) {
                after = i + 1;
            }
        }
        return after;
    }

    std::vector<Line> lines;
    bool byteOrderMark = false;

private:
    SectionRange rangeFrom(std::size_t header) const {
        std::size_t end = header + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Header) {
            ++end;
        }
        return {header, end};
    }

    // Where each section first starts, by its name in upper case, so that a read from a
    // large file does not look through all of it.
    std::unordered_map<std::string, std::size_t> firstHeader_;
    bool indexed_ = true;
};

using SharedDocument = std::shared_ptr<const Document>;

// The last parse of each file read. Start-up reads dozens of values from the same few files;
// parsing a file again only when its stamp has changed keeps a large file from costing a
// parse per value, while a file changed by anyone (another instance, an editor) is read afresh.
//
// File times move in steps of a clock tick (or whole seconds on some file systems), and a
// replaced file may get the number of the one it replaced: two versions written within one
// step can carry the same stamp. So a parse is kept only once its file has been still for
// longer than any step; a file that has just changed is parsed on every read.
class ParseCache {
public:
    SharedDocument find(const std::filesystem::path& path, const FileStamp& stamp) {
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find(path);
        return it != entries_.end() && it->second.stamp == stamp ? it->second.document : nullptr;
    }

    void keep(const std::filesystem::path& path, const FileStamp& stamp, SharedDocument document) {
        if (!settled(stamp)) {
            return;
        }
        const std::lock_guard lock(mutex_);
        if (entries_.size() >= MaxFiles && entries_.count(path) == 0) {
            entries_.erase(entries_.begin());
        }
        entries_[path] = {stamp, std::move(document)};
    }

private:
    // More files than a run keeps open at once; beyond it an old parse makes room.
    static constexpr std::size_t MaxFiles = 16;
    // Longer than the coarsest step of file times (two seconds).
    static constexpr std::chrono::seconds SettleTime{3};

    static bool settled(const FileStamp& stamp) {
        const auto modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(stamp.modified.tv_sec) +
                std::chrono::nanoseconds(stamp.modified.tv_nsec)));
        return modified + SettleTime < std::chrono::system_clock::now();
    }

    struct Entry {
        FileStamp stamp;
        SharedDocument document;
    };
    std::mutex mutex_;
    std::map<std::filesystem::path, Entry> entries_;
};

ParseCache& parseCache() {
    static ParseCache cache;
    return cache;
}

void reportUnreadable(const std::filesystem::path& path, const std::error_code& error) {
    reportStoreProblem({path, StoreProblem::Kind::Unreadable, error.message()});
}

// The file as a document; nothing when it is missing or cannot be read, which is reported.
SharedDocument load(const std::filesystem::path& path) {
    if (path.empty()) {
        return nullptr;
    }
    std::error_code error;
    const auto stamp = stampOf(path, error);
    if (!stamp) {
        if (error) {
            reportUnreadable(path, error);
        }
        return nullptr;
    }
    if (SharedDocument cached = parseCache().find(path, *stamp)) {
        return cached;
    }
    FileStamp readStamp;
    const auto contents = readWholeFile(path, error, &readStamp);
    if (!contents) {
        if (error) {
            reportUnreadable(path, error);
        }
        return nullptr;
    }
    auto document = std::make_shared<const Document>(Document::parse(*contents));
    parseCache().keep(path, readStamp, document);
    return document;
}

// The document to change, or nothing when an existing file cannot be read (then it must not
// be replaced by a file that lacks its contents).
std::optional<Document> loadForChange(const std::filesystem::path& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (error) {
            reportUnreadable(path, error);
            return std::nullopt;
        }
        return Document{};
    }
    const SharedDocument document = load(path);
    return document ? std::optional<Document>(*document) : std::nullopt;
}

bool store(const std::filesystem::path& path, const Document& document) {
    std::error_code error;
    if (writeFileAtomically(path, document.serialize(), error)) {
        return true;
    }
    reportStoreProblem({path, StoreProblem::Kind::NotSaved, error.message()});
    return false;
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

bool CIniManager::isSafeSection(std::string_view theSection) {
    const std::string_view name = text::trim(theSection);
    return !name.empty() && !hasLineBreak(name) &&
           name.find_first_of("];") == std::string_view::npos;
}

bool CIniManager::isSafeKey(std::string_view theKey) {
    const std::string_view key = text::trim(theKey);
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';';
}

std::string CIniManager::safeValue(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n' || c == '\0') {
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
                ++i;
            }
            result += ' ';
        } else {
            result += c;
        }
    }
    return result;
}

std::string CIniManager::StripComment(std::string_view StrIn) {
    const auto semicolon = StrIn.find(';');
    if (semicolon == 0) {
        return {};
    }
    return std::string(text::trim(StrIn.substr(0, semicolon)));
}

std::string CIniManager::GetSetting(std::string_view theSection, std::string_view theKey) const {
    if (!isSafeSection(theSection) || !isSafeKey(theKey)) {
        return {};
    }
    const auto document = load(path_);
    if (!document) {
        return {};
    }
    const auto section = document->findSection(text::trim(theSection));
    if (!section) {
        return {};
    }
    const auto entry = document->findEntry(*section, text::trim(theKey));
    return entry ? entryValue(document->lines[*entry]) : std::string();
}

std::string CIniManager::GetSetting(std::string_view theSection, std::string_view theKey,
                                    const SettingValue& theDefault) const {
    std::string value = GetSetting(theSection, theKey);
    return value.empty() ? theDefault.text() : value;
}

bool CIniManager::GetTrueFalseSetting(std::string_view theSection, std::string_view theKey) const {
    return GetTrueFalseSetting(theSection, theKey, false);
}

bool CIniManager::GetTrueFalseSetting(std::string_view theSection, std::string_view theKey,
                                      bool theDefault) const {
    const std::string value = text::upper(GetSetting(theSection, theKey));
    if (value.empty()) {
        return theDefault;
    }
    for (const char* yes : {"YES", "Y", "TRUE", "T", "ON", "1", "-1"}) {
        if (value == yes) {
            return true;
        }
    }
    return false;
}

namespace {

// Sets one entry; the section index goes, as lines may move.
void setEntry(Document& document, std::string_view sectionName, std::string_view key,
              const std::string& cleanValue) {
    auto& lines = document.lines;
    const auto section = document.findSection(sectionName);
    document.forgetIndex();
    if (section) {
        if (const auto entry = document.findEntry(*section, key)) {
            Line& line = lines[*entry];
            line.text = line.text.substr(0, line.text.find('=') + 1) + cleanValue;
        } else {
            const auto at = document.insertionPoint(*section);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                         classify(std::string(key) + "=" + cleanValue));
        }
    } else {
        if (!lines.empty() && lines.back().kind != LineKind::Blank) {
            lines.push_back(classify(""));
        }
        lines.push_back(classify("[" + std::string(sectionName) + "]"));
        lines.push_back(classify(std::string(key) + "=" + cleanValue));
    }
}

} // namespace

bool CIniManager::SaveSetting(std::string_view theSection, std::string_view theKey,
                              const SettingValue& value) const {
    return SaveSettings(theSection, {{std::string(theKey), value}});
}

bool CIniManager::SaveSettings(
    std::string_view theSection,
    const std::vector<std::pair<std::string, SettingValue>>& entries) const {
    if (!isSafeSection(theSection) ||
        !std::all_of(entries.begin(), entries.end(),
                     [](const auto& entry) { return isSafeKey(entry.first); })) {
        return false;
    }
    auto document = loadForChange(path_);
    if (!document) {
        return false;
    }
    for (const auto& [key, value] : entries) {
        setEntry(*document, text::trim(theSection), text::trim(key), safeValue(value.text()));
    }
    return store(path_, *document);
}

bool CIniManager::SaveTrueFalseSetting(std::string_view theSection, std::string_view theKey,
                                       bool value) const {
    return SaveSetting(theSection, theKey, value ? "TRUE" : "FALSE");
}

int CIniManager::GetSectionEntries(std::string_view theSection,
                                   std::vector<SettingEntry>& theArray) const {
    if (!isSafeSection(theSection)) {
        return 0;
    }
    const auto document = load(path_);
    if (!document) {
        return 0;
    }
    const auto section = document->findSection(text::trim(theSection));
    if (!section) {
        return 0;
    }
    std::vector<SettingEntry> entries;
    std::size_t textLength = 0;
    for (std::size_t i = section->header + 1; i < section->end; ++i) {
        const Line& line = document->lines[i];
        if (line.kind != LineKind::Entry || line.name.empty()) {
            continue;
        }
        // Each entry's text and its separator; an entry that no longer fits is left out whole.
        textLength += text::trim(line.text).size() + 1;
        if (textLength > MaxSectionText) {
            break;
        }
        const auto first = document->findEntry(*section, line.name);
        std::string value = entryValue(document->lines[*first]);
        entries.push_back({line.name, value.empty() ? std::string("True") : std::move(value)});
    }
    if (entries.empty()) {
        return 0;
    }
    theArray = std::move(entries);
    return static_cast<int>(theArray.size());
}

bool CIniManager::SectExist(std::string_view theSection) const {
    const auto document = load(path_);
    if (!document) {
        throw Fault(fault_code::FileNotFound, "File not found");
    }
    return document->findSection(text::trim(theSection)).has_value();
}

bool CIniManager::DeleteSection(std::string_view theSection) const {
    if (!isSafeSection(theSection)) {
        return true;
    }
    auto document = loadForChange(path_);
    if (!document) {
        return true;
    }
    const auto section = document->findSection(text::trim(theSection));
    if (!section) {
        return true;
    }
    document->forgetIndex();
    auto& lines = document->lines;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(section->header),
                lines.begin() + static_cast<std::ptrdiff_t>(section->end));
    return store(path_, *document);
}

bool CIniManager::DeleteSetting(std::string_view theSection, std::string_view theKey) const {
    if (!isSafeSection(theSection) || !isSafeKey(theKey)) {
        return true;
    }
    auto document = loadForChange(path_);
    if (!document) {
        return true;
    }
    const auto section = document->findSection(text::trim(theSection));
    const auto entry = section ? document->findEntry(*section, text::trim(theKey)) : std::nullopt;
    if (!entry) {
        return true;
    }
    document->forgetIndex();
    document->lines.erase(document->lines.begin() + static_cast<std::ptrdiff_t>(*entry));
    return store(path_, *document);
}

} // namespace brelvan::settings
