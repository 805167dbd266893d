#include "core/settings/ini_file.h"

#include "core/settings/atomic_file.h"
#include "core/settings/ini_document.h"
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

namespace brelvan::settings {

namespace {

std::string entryValue(const IniLine& line) {
    const std::string_view raw = line.text.substr(line.text.find('=') + 1);
    const std::string_view cut = text::leftChars(text::trim(raw), IniFile::MaxValueLength);
    return std::string(text::trimSpaces(cut));
}

using SharedDocument = std::shared_ptr<const IniDocument>;

// The last parse of each file read. Start-up reads dozens of values from the same few files;
// parsing a file again only when it has changed keeps a large file from costing a parse per
// value, while a file changed by anyone (another instance, an editor) is read afresh.
//
// File times move in steps of a clock tick (or whole seconds on some file systems), and a
// replaced file may get the number of the one it replaced: two versions written within one
// step can carry the same stamp. So the stamp alone vouches for a parse only when its file had
// been still for longer than any step as it was read; a file that had just changed is read
// again at every read, and parsed again only when its bytes differ from the parse's.
class ParseCache {
public:
    struct Entry {
        FileStamp stamp;
        SharedDocument document;
        bool stampVouches = false;
    };

    std::optional<Entry> find(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        const auto it = entries_.find(path);
        return it == entries_.end() ? std::nullopt : std::optional(it->second);
    }

    void keep(const std::filesystem::path& path, const FileStamp& stamp, SharedDocument document) {
        const std::lock_guard lock(mutex_);
        if (entries_.size() >= MaxFiles && entries_.count(path) == 0) {
            entries_.erase(entries_.begin());
        }
        entries_[path] = {stamp, std::move(document), settled(stamp)};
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
// A file far larger than any the program writes is not read at all: it reads as a missing
// one and is never replaced, so that what it holds stays for the user to look at.
SharedDocument load(const std::filesystem::path& path) {
    if (path.empty()) {
        return nullptr;
    }
    std::error_code error;
    const auto stamp = stampOf(path, error);
    if (stamp && stamp->size > IniFile::MaxFileBytes) {
        error = std::make_error_code(std::errc::file_too_large);
    }
    if (error || !stamp) {
        if (error) {
            reportUnreadable(path, error);
        }
        return nullptr;
    }
    const auto cached = parseCache().find(path);
    if (cached && cached->stampVouches && cached->stamp == *stamp) {
        return cached->document;
    }
    FileStamp readStamp;
    auto contents = readWholeFile(path, error, &readStamp);
    if (!contents) {
        if (error) {
            reportUnreadable(path, error);
        }
        return nullptr;
    }
    SharedDocument document =
        cached && cached->document->hasText(*contents)
            ? cached->document
            : std::make_shared<const IniDocument>(IniDocument::parse(std::move(*contents)));
    parseCache().keep(path, readStamp, document);
    return document;
}

// The document to change, or nothing when an existing file cannot be read (then it must not
// be replaced by a file that lacks its contents).
std::optional<IniDocument> loadForChange(const std::filesystem::path& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (error) {
            reportUnreadable(path, error);
            return std::nullopt;
        }
        return IniDocument{};
    }
    const SharedDocument document = load(path);
    return document ? std::optional<IniDocument>(*document) : std::nullopt;
}

bool store(const std::filesystem::path& path, const IniDocument& document) {
    std::error_code error;
    if (writeFileAtomically(path, document.serialize(), error, isWrittenAsSettings)) {
        return true;
    }
    reportStoreProblem({path, StoreProblem::Kind::NotSaved, error.message()});
    return false;
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

bool IniFile::isSafeSection(std::string_view theSection) {
    const std::string_view name = text::trim(theSection);
    return !name.empty() && !hasLineBreak(name) &&
           name.find_first_of("];") == std::string_view::npos;
}

bool IniFile::isSafeKey(std::string_view theKey) {
    const std::string_view key = text::trim(theKey);
    return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';';
}

std::string IniFile::safeValue(std::string_view value) {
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

std::string IniFile::stripComment(std::string_view strIn) {
    const auto semicolon = strIn.find(';');
    if (semicolon == 0) {
        return {};
    }
    return std::string(text::trim(strIn.substr(0, semicolon)));
}

std::string SettingsSnapshot::getSetting(std::string_view theSection,
                                         std::string_view theKey) const {
    if (!document_ || !IniFile::isSafeSection(theSection) || !IniFile::isSafeKey(theKey)) {
        return {};
    }
    const auto section = document_->findSection(text::trim(theSection));
    if (!section) {
        return {};
    }
    const auto entry = document_->findEntry(*section, text::trim(theKey));
    return entry ? entryValue(document_->lines()[*entry]) : std::string();
}

std::string SettingsSnapshot::getSetting(std::string_view theSection, std::string_view theKey,
                                         const SettingValue& theDefault) const {
    std::string value = getSetting(theSection, theKey);
    return value.empty() ? theDefault.text() : value;
}

SettingsSnapshot IniFile::snapshot() const {
    return SettingsSnapshot(load(path_));
}

std::string IniFile::getSetting(std::string_view theSection, std::string_view theKey) const {
    if (!isSafeSection(theSection) || !isSafeKey(theKey)) {
        return {};
    }
    return snapshot().getSetting(theSection, theKey);
}

std::string IniFile::getSetting(std::string_view theSection, std::string_view theKey,
                                const SettingValue& theDefault) const {
    std::string value = getSetting(theSection, theKey);
    return value.empty() ? theDefault.text() : value;
}

bool IniFile::getTrueFalseSetting(std::string_view theSection, std::string_view theKey) const {
    return getTrueFalseSetting(theSection, theKey, false);
}

bool IniFile::getTrueFalseSetting(std::string_view theSection, std::string_view theKey,
                                  bool theDefault) const {
    const std::string value = text::upper(getSetting(theSection, theKey));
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

bool IniFile::saveSetting(std::string_view theSection, std::string_view theKey,
                          const SettingValue& value) const {
    return saveSettings(theSection, {{std::string(theKey), value}});
}

bool IniFile::saveSettings(std::string_view theSection, const SettingChanges& entries) const {
    return saveSections({{std::string(theSection), entries}});
}

bool IniFile::saveSections(const std::vector<SectionChanges>& sections) const {
    const bool safe = std::all_of(sections.begin(), sections.end(), [](const auto& changes) {
        return isSafeSection(changes.section) &&
               std::all_of(changes.entries.begin(), changes.entries.end(),
                           [](const auto& entry) { return isSafeKey(entry.first); });
    });
    if (!safe) {
        return false;
    }
    auto document = loadForChange(path_);
    if (!document) {
        return false;
    }
    for (const auto& changes : sections) {
        for (const auto& [key, value] : changes.entries) {
            document->setEntry(text::trim(changes.section), text::trim(key),
                               safeValue(value.text()));
        }
    }
    return store(path_, *document);
}

bool IniFile::saveTrueFalseSetting(std::string_view theSection, std::string_view theKey,
                                   bool value) const {
    return saveSetting(theSection, theKey, value ? "TRUE" : "FALSE");
}

int IniFile::getSectionEntries(std::string_view theSection,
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
        const IniLine& line = document->lines()[i];
        if (line.kind != IniLineKind::Entry || line.name.empty()) {
            continue;
        }
        // Each entry's text and its separator; an entry that no longer fits is left out whole.
        textLength += text::trim(line.text).size() + 1;
        if (textLength > MaxSectionText) {
            break;
        }
        const auto first = document->findEntry(*section, line.name);
        std::string value = entryValue(document->lines()[*first]);
        entries.push_back(
            {std::string(line.name), value.empty() ? std::string("True") : std::move(value)});
    }
    if (entries.empty()) {
        return 0;
    }
    theArray = std::move(entries);
    return static_cast<int>(theArray.size());
}

bool IniFile::sectExist(std::string_view theSection) const {
    const auto document = load(path_);
    if (!document) {
        throw Fault(fault_code::FileNotFound, "File not found");
    }
    return document->findSection(text::trim(theSection)).has_value();
}

bool IniFile::deleteSection(std::string_view theSection) const {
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
    document->eraseLines(section->header, section->end);
    return store(path_, *document);
}

bool IniFile::deleteSetting(std::string_view theSection, std::string_view theKey) const {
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
    document->eraseLines(*entry, *entry + 1);
    return store(path_, *document);
}

} // namespace brelvan::settings
