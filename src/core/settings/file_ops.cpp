/*
 * Helpers that find and name files of a folder: wildcard matching with * and ?, lookups that
 * ignore letter case, and conversions of a file's name into the forms the settings store. Matching
 * folds case for ASCII letters only.
 */
#include "core/settings/file_ops.h"

#include "core/util/text.h"

#include <algorithm>
#include <system_error>

namespace brelvan::settings {

namespace {

char foldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Greedy match that, on a mismatch, returns to the last * and lets it swallow one more character
// of the name. Example: "A.KVS" against "*.kvs": the * first takes nothing, fails at A, then takes
// A, and .KVS matches .kvs.
bool wildcardMatch(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeName = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeName = n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++resumeName;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "*" matches an empty name while an empty pattern matches
    // only an empty name.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

bool fileExists(const std::filesystem::path& path) {
    if (text::trim(path.string()).empty()) {
        return false;
    }
    const std::string name = path.filename().string();
    // Hidden names count as missing, as listFiles never lists them.
    if (name.empty() || name.front() == '.') {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string storedDataPath(const std::filesystem::path& file) {
    return "\\DATA\\" + file.filename().string();
}

std::string fileBaseName(std::string_view path) {
    // Trailing blanks go, then one trailing NUL; the base is what precedes the first dot of the
    // last path part, and a name without a dot gives an empty string: "C:\DATA\MY.SET " gives MY.
    while (!path.empty() && text::isBlank(path.back())) {
        path.remove_suffix(1);
    }
    if (!path.empty() && path.back() == '\0') {
        path.remove_suffix(1);
    }
    const auto slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(0, dot));
}

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    });
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    return wildcardMatch(name, pattern);
}

std::string matchEntry(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    // An exact match wins; otherwise the first entry equal up to case in directory order, else the
    // name unchanged for a new file.
    if (std::filesystem::exists(folder / name, error)) {
        return name;
    }
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (text::iequals(candidate, name)) {
            return candidate;
        }
    }
    return name;
}

std::vector<std::string> listFiles(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.front() != '.' && matchesPattern(name, pattern) && it->is_regular_file(error)) {
            names.push_back(name);
        }
    }
    // Sorted by upper-cased name so the list order ignores letter case.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return text::upper(a) < text::upper(b);
    });
    return names;
}

} // namespace brelvan::settings
