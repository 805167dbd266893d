#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan::settings {

// The kinds of file the program keeps in the Data folder.
inline constexpr std::array<std::string_view, 7> DataFilePatterns = {
    "*.DAT", "*.GAM", "*.SET", "*.OPT", "*.KVS", "*.KVC", "*.HRL"};

// True when a plain, visible file exists at the path (not a folder, not a dot-file).
// Never throws.
bool fileExists(const std::filesystem::path& path);

// The file's name without folder and extension: "/p/Data/Single Deck.KVS" gives
// "Single Deck". A name without a dot gives the empty text, which callers take to mean that
// no file is named. Both "/" and "\" separate folders.
std::string fileBaseName(std::string_view path);

// A file of the Data folder as the settings files store it: "\DATA\Single Deck.KVS".
std::string storedDataPath(const std::filesystem::path& file);

// A name that can be used as a file name inside the Data folder as it stands: not empty,
// none of \ / : * ? " < > | or control characters, and not "." or "..".
bool isSafeFileName(std::string_view name);

// Wildcard match of a file name against a pattern such as "*.KVS", without regard to case.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The real name of an entry of `folder` that matches `name` without regard to case,
// preferring an exact match; `name` itself when there is none.
std::string matchEntry(const std::filesystem::path& folder, const std::string& name);

// Names of the visible plain files in a folder that match the pattern, sorted without regard
// to case. A missing folder gives no names.
std::vector<std::string> listFiles(const std::filesystem::path& folder, std::string_view pattern);

} // namespace brelvan::settings
