/*
 * Parses settings text into classified lines that are views into one shared string, edits those
 * lines, and writes them back with CR LF endings. parse keeps the text, sets aside a byte-order
 * mark and indexes each section's first header by upper-case name; findSection uses that index
 * until the first edit calls forgetIndex, and from then on scans the lines. setEntry and
 * eraseLines change the line list, and every new line's text is held in added_ so that views into
 * it stay valid. isWrittenAsSettings uses the same line splitting and classifying to judge whether
 * a text already has the program's own form.
 */
#include "core/settings/ini_document.h"

#include "core/util/text.h"

namespace brelvan::settings {

namespace {

// Editors on other systems often start a UTF-8 file with this mark; it is no part of the
// first line, and a rewrite keeps it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Kinds are tried in the order blank, comment, header, entry; "[Options] ; main" is a header named
// "Options", "[A]=1" is an entry named "[A]", and a line with no "=" that fits none of these is
// Other.
IniLine classify(std::string_view text) {
    IniLine line{text, IniLineKind::Other, {}};
    const std::string_view trimmed = text::trim(text);
    if (trimmed.empty()) {
        line.kind = IniLineKind::Blank;
        return line;
    }
    if (trimmed.front() == ';') {
        line.kind = IniLineKind::Comment;
        return line;
    }
    if (trimmed.front() == '[') {
        // A header may carry a comment after it.
        const std::string_view bare = text::trim(text.substr(0, text.find(';')));
        if (bare.size() >= 2 && bare.back() == ']') {
            line.kind = IniLineKind::Header;
            line.name = text::trim(bare.substr(1, bare.size() - 2));
            return line;
        }
    }
    if (const auto equals = text.find('='); equals != std::string_view::npos) {
        line.kind = IniLineKind::Entry;
        // Only the key is kept; the value is read again from the text, and this view into the text
        // lets setEntry find where the key starts.
        line.name = text::trim(text.substr(0, equals));
    }
    return line;
}

// Calls `each` with every line of `contents` (after a byte-order mark), without its line break.
template <class EachLine> void forEachLine(std::string_view contents, EachLine each) {
    // A break at the very end adds no empty last line: "a\r\nb" gives "a" and "b", "a\r\n" gives
    // only "a".
    while (!contents.empty()) {
        const auto newline = contents.find('\n');
        std::string_view line = contents.substr(0, newline);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        each(line);
        if (newline == std::string_view::npos) {
            break;
        }
        contents.remove_prefix(newline + 1);
    }
}

} // namespace

IniDocument IniDocument::parse(std::string contents) {
    IniDocument document;
    // The text lives on the heap behind a shared pointer, so the views of lines_ stay valid when
    // the document is moved or copied.
    document.source_ = std::make_shared<const std::string>(std::move(contents));
    std::string_view text = *document.source_;
    if (text.starts_with(ByteOrderMark)) {
        document.byteOrderMark_ = true;
        text.remove_prefix(ByteOrderMark.size());
    }
    forEachLine(text, [&document](std::string_view line) {
        const IniLine& added = document.lines_.emplace_back(classify(line));
        if (added.kind == IniLineKind::Header) {
            // emplace keeps an existing entry, so a repeated section name keeps its first header,
            // as the line scan in findSection would find.
            document.firstHeader_.emplace(text::upper(added.name), document.lines_.size() - 1);
        }
    });
    return document;
}

std::string IniDocument::serialize() const {
    // Every line is written with CR LF, including the last and lines that had only LF, so the
    // reserve counts two more bytes per line.
    std::size_t size = byteOrderMark_ ? ByteOrderMark.size() : 0;
    for (const IniLine& line : lines_) {
        size += line.text.size() + 2;
    }
    std::string out;
    out.reserve(size);
    out += byteOrderMark_ ? ByteOrderMark : std::string_view();
    for (const IniLine& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

std::optional<IniSectionRange> IniDocument::findSection(std::string_view section) const {
    // The index is used only from parse until the first edit.
    if (indexed_) {
        const auto found = firstHeader_.find(text::upper(section));
        return found == firstHeader_.end() ? std::nullopt : std::optional(rangeFrom(found->second));
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == IniLineKind::Header && text::iequals(lines_[i].name, section)) {
            return rangeFrom(i);
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findEntry(const IniSectionRange& range,
                                                  std::string_view key) const {
    // Only the section's own lines are searched, and the first key that matches in any letter case
    // wins; later duplicates are never changed.
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (lines_[i].kind == IniLineKind::Entry && text::iequals(lines_[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

void IniDocument::setEntry(std::string_view section, std::string_view key,
                           std::string_view cleanValue) {
    // Looked up before forgetIndex so the index can still serve it; the range stays valid since
    // nothing else changes the lines before it is used.
    const auto range = findSection(section);
    forgetIndex();
    if (!range) {
        // A blank line separates the new section unless the document is empty or already ends with
        // one.
        if (!lines_.empty() && lines_.back().kind != IniLineKind::Blank) {
            lines_.push_back(classify(""));
        }
        lines_.push_back(addedLine("[" + std::string(section) + "]"));
        lines_.push_back(addedLine(std::string(key) + "=" + std::string(cleanValue)));
    } else if (const auto entry = findEntry(*range, key)) {
        // The key and everything before the "=" stay as they were written.
        IniLine& line = lines_[*entry];
        // The key's offset within the line lets the name view be rebuilt inside the new text; in "
        // Sounds = 1" it is 2.
        const auto nameOffset = static_cast<std::size_t>(line.name.data() - line.text.data());
        // An Entry line always holds "=", so the key part runs through it: "Sounds = 1" set to "0"
        // becomes "Sounds =0".
        const std::string_view keyPart = line.text.substr(0, line.text.find('=') + 1);
        const IniLine changed = addedLine(std::string(keyPart) + std::string(cleanValue));
        line.text = changed.text;
        line.name = line.text.substr(nameOffset, line.name.size());
    } else {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertionPoint(*range)),
                      addedLine(std::string(key) + "=" + std::string(cleanValue)));
    }
}

void IniDocument::eraseLines(std::size_t from, std::size_t to) {
    forgetIndex();
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(from),
                 lines_.begin() + static_cast<std::ptrdiff_t>(to));
}

std::size_t IniDocument::insertionPoint(const IniSectionRange& range) const {
    std::size_t after = range.header + 1;
    // Trailing blanks and comments stay in front of the next section: with a header at 3, entries
    // at 4 and 5, a blank at 6 and a comment at 7, the insert goes at 6.
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        if (lines_[i].kind == IniLineKind::Entry || lines_[i].kind == IniLineKind::Other) {
            after = i + 1;
        }
    }
    return after;
}

// A section runs to the next header or to the last line.
IniSectionRange IniDocument::rangeFrom(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != IniLineKind::Header) {
        ++end;
    }
    return {header, end};
}

IniLine IniDocument::addedLine(std::string text) {
    // Each new text is its own heap string, so its views survive growth of added_ and lines_.
    added_.push_back(std::make_shared<const std::string>(std::move(text)));
    return classify(*added_.back());
}

void IniDocument::forgetIndex() {
    indexed_ = false;
    firstHeader_.clear();
}

// Empty text fails the CR LF test, and any NUL byte also rules a text out.
bool isWrittenAsSettings(std::string_view contents) {
    if (contents.starts_with(ByteOrderMark)) {
        contents.remove_prefix(ByteOrderMark.size());
    }
    if (!contents.ends_with("\r\n") || contents.find('\0') != std::string_view::npos) {
        return false;
    }
    bool inSection = false;
    bool wellFormed = true;
    forEachLine(contents, [&](std::string_view line) {
        const std::size_t end =
            static_cast<std::size_t>(line.data() - contents.data()) + line.size();
        // A line ended by a bare LF fails here, since the two bytes after it are not CR LF.
        wellFormed = wellFormed && contents.substr(end, 2) == "\r\n";
        const IniLineKind kind = classify(line).kind;
        inSection = inSection || kind == IniLineKind::Header;
        // A line of kind Other, or an entry before any header, makes the text fail; at least one
        // header is needed as well.
        wellFormed =
            wellFormed && kind != IniLineKind::Other && (kind != IniLineKind::Entry || inSection);
    });
    return wellFormed && inSection;
}

} // namespace brelvan::settings
