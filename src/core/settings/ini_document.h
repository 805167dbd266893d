#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brelvan::settings {

enum class IniLineKind { Blank, Comment, Header, Entry, Other };

// One line of a settings file, without its line break. The texts point into the file's text
// or into a line the document added, which the document keeps alive.
struct IniLine {
    std::string_view text;
    IniLineKind kind = IniLineKind::Other;
    std::string_view name; // section name of a header, key of an entry
};

struct IniSectionRange {
    std::size_t header; // index of the header line
    std::size_t end;    // one past the section's last line
};

// The lines of a settings file as the store reads and changes them. Parsing keeps the file's
// text whole and only marks where each line and name lies, so that a file of many megabytes
// is parsed at the speed it is read; a copy shares the text.
class IniDocument {
public:
    static IniDocument parse(std::string contents);

    // The whole file again, each line ended by CR LF.
    std::string serialize() const;

    const std::vector<IniLine>& lines() const { return lines_; }
    // Whether the document was parsed from exactly these bytes.
    bool hasText(std::string_view contents) const { return source_ && *source_ == contents; }

    // The first section of that name, in any letter case.
    std::optional<IniSectionRange> findSection(std::string_view section) const;
    std::optional<std::size_t> findEntry(const IniSectionRange& range, std::string_view key) const;

    // Changes the entry's value in place, or adds the entry after the section's last entry
    // (adding the section at the end when there is none). `cleanValue` holds no line break.
    void setEntry(std::string_view section, std::string_view key, std::string_view cleanValue);
    void eraseLines(std::size_t from, std::size_t to);

private:
    // The line after the section's last entry (or after its header when it has none), so that
    // comments and blank lines that lead into the next section stay with it.
    std::size_t insertionPoint(const IniSectionRange& range) const;
    IniSectionRange rangeFrom(std::size_t header) const;
    // A line of new text, kept alive as long as the document or a copy of it.
    IniLine addedLine(std::string text);
    // Changing the lines moves the headers: lookups go back to reading the lines.
    void forgetIndex();

    std::shared_ptr<const std::string> source_;
    std::vector<std::shared_ptr<const std::string>> added_;
    std::vector<IniLine> lines_;
    bool byteOrderMark_ = false;
    // Where each section first starts, by its name in upper case, so that a read from a
    // large file does not look through all of it.
    std::unordered_map<std::string, std::size_t> firstHeader_;
    bool indexed_ = true;
};

// Whether `contents` has the form the program gives its settings files: every line ended by
// CR LF and a section header, an entry, a comment or blank, with a header before the first
// entry. Files of other programs (a shell's start-up file, a system file) do not have it.
bool isWrittenAsSettings(std::string_view contents);

} // namespace brelvan::settings
