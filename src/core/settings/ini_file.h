#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace brelvan::settings {

// A value as the settings files store it: texts as they are, whole numbers in decimal and
// yes/no values as "True"/"False".
class SettingValue {
public:
    SettingValue(std::string_view text)
        : text_(text) {}
    SettingValue(const char* text)
        : text_(text) {}
    SettingValue(std::string text)
        : text_(std::move(text)) {}
    SettingValue(bool yes)
        : text_(yes ? "True" : "False") {}
    template <std::integral Int>
    requires(!std::same_as<Int, bool> && !std::same_as<Int, char>) SettingValue(Int number)
        : text_(std::to_string(number)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct SettingEntry {
    std::string key;
    std::string value;
};

using SettingChanges = std::vector<std::pair<std::string, SettingValue>>;

// Changes to one section of a file.
struct SectionChanges {
    std::string section;
    SettingChanges entries;
};

class IniDocument;

// One version of a settings file, read once: for a caller that reads many values together
// (the 300 cells of a strategy), so that they all come from the same version and the file is
// read and parsed once. Reads as IniFile's do; a file that could not be read reads empty.
class SettingsSnapshot {
public:
    std::string getSetting(std::string_view theSection, std::string_view theKey) const;
    std::string getSetting(std::string_view theSection, std::string_view theKey,
                           const SettingValue& theDefault) const;

private:
    friend class IniFile;
    explicit SettingsSnapshot(std::shared_ptr<const IniDocument> document)
        : document_(std::move(document)) {}

    std::shared_ptr<const IniDocument> document_;
};

// One INI-format settings file. Every call reads the file afresh and every change is on disk
// (written atomically, the whole new file at once) when the call returns, so several instances
// bound to the same file always agree. Reads of a missing file give defaults; failed writes
// leave the file whole. A save through a symbolic link to a file outside the link's folder
// is refused unless that file has the form of a settings file written by the program.
class IniFile {
public:
    // The longest value a read returns, in characters.
    static constexpr std::size_t MaxValueLength = 254;
    // The most entry text that listing a section returns, in characters.
    static constexpr std::size_t MaxSectionText = 8192;
    // The largest file read, in bytes: thousands of times any the program writes. A larger
    // one is reported, reads as missing and is never replaced.
    static constexpr off_t MaxFileBytes = off_t{128} << 20;

    IniFile() = default;
    explicit IniFile(std::filesystem::path theInifile)
        : path_(std::move(theInifile)) {}

    void init(std::filesystem::path theInifile) { path_ = std::move(theInifile); }
    const std::filesystem::path& path() const { return path_; }

    std::string getSetting(std::string_view theSection, std::string_view theKey) const;
    std::string getSetting(std::string_view theSection, std::string_view theKey,
                           const SettingValue& theDefault) const;
    bool getTrueFalseSetting(std::string_view theSection, std::string_view theKey) const;
    bool getTrueFalseSetting(std::string_view theSection, std::string_view theKey,
                             bool theDefault) const;

    // Writes return whether the file now holds the change; callers may ignore it.
    bool saveSetting(std::string_view theSection, std::string_view theKey,
                     const SettingValue& value) const;
    bool saveTrueFalseSetting(std::string_view theSection, std::string_view theKey,
                              bool value) const;
    // Several entries of one section in one write, so that the file holds all of them or
    // none; entries are changed in place or added in the order given.
    bool saveSettings(std::string_view theSection, const SettingChanges& entries) const;
    // Entries of several sections in one write, likewise all or none.
    bool saveSections(const std::vector<SectionChanges>& sections) const;

    // The file as it is now, for many reads of one version.
    SettingsSnapshot snapshot() const;

    // The section's entries in file order; an entry with an empty value is listed as "True".
    // Returns the number of entries; for a missing file or section 0, leaving theArray alone.
    int getSectionEntries(std::string_view theSection, std::vector<SettingEntry>& theArray) const;

    // Throws a file-not-found Fault when the file is missing.
    bool sectExist(std::string_view theSection) const;
    bool deleteSection(std::string_view theSection) const;
    bool deleteSetting(std::string_view theSection, std::string_view theKey) const;

    static std::string stripComment(std::string_view strIn);

    // Whether a name can be stored as it stands: one that holds a line break, or a key that
    // holds "=" or starts with "[" or ";" (or a section name holding "]" or ";"), would change
    // the file's structure and is refused by every call.
    static bool isSafeSection(std::string_view theSection);
    static bool isSafeKey(std::string_view theKey);
    // A value never spans lines: each line break (CR LF, CR or LF) is stored as one space.
    static std::string safeValue(std::string_view value);

private:
    std::filesystem::path path_;
};

} // namespace brelvan::settings
