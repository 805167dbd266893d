/*
 * Turns what the user types in a file chooser into a file of a folder, or into the message that
 * refuses it. Saving checks the trimmed name's characters, extension and length; opening and
 * saving both look the name up in the folder without regard to case, so an existing file's own
 * spelling is reused.
 */
#include "core/settings/file_name_rules.h"

#include "core/settings/file_ops.h"
#include "core/util/text.h"

#include <algorithm>

namespace brelvan::settings {

namespace {

// The same set isSafeFileName refuses; control characters below 0x20 are checked apart.
constexpr std::string_view Forbidden = "\\/:*?\"<>|";
// Room for the extension and a temporary file's suffix within a file system's 255 bytes.
constexpr std::size_t LongestName = 200;

bool hasForbidden(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || Forbidden.find(c) != std::string_view::npos;
    });
}

std::string forbiddenMessage() {
    std::string message = "A Filename cannot contain any of the following characters:\r\n";
    for (char c : Forbidden) {
        message += c;
        message += ' ';
    }
    return message;
}

FileNameVerdict refused(std::string message, FileNameVerdict::Box box) {
    return FileNameVerdict{std::nullopt, std::move(message), box};
}

} // namespace

FileNameVerdict validateFileName(std::string_view typed, std::string_view filter) {
    const std::string name(text::trim(typed));
    if (hasForbidden(name)) {
        return refused(forbiddenMessage(), FileNameVerdict::Box::Warning);
    }
    // The last three characters of the filter, upper-cased: "*.HRL" gives HRL, and a filter of
    // three or fewer characters is used whole.
    const std::string extension =
        text::upper(filter.size() > 3 ? filter.substr(filter.size() - 3) : filter);
    if (name.empty()) {
        return refused("Please enter a valid File Name.", FileNameVerdict::Box::Information);
    }
    const auto dot = name.find('.');
    // Example: " MyFile " with "*.HRL" is accepted as "MyFile.HRL".
    const std::string accepted = dot == std::string::npos ? name + "." + extension : name;
    // Everything after the first dot must equal the extension, so "My.Rules.HRL" is refused while
    // "rules.hrl" is kept as typed.
    const bool rightExtension =
        dot == std::string::npos || text::upper(name.substr(dot + 1)) == extension;
    if (!rightExtension || name.front() == '.' || accepted.size() > LongestName) {
        return refused("Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile." +
                           extension + "'.",
                       FileNameVerdict::Box::Warning);
    }
    return FileNameVerdict{accepted, {}, FileNameVerdict::Box::Warning};
}

std::optional<std::filesystem::path> fileToOpen(const std::filesystem::path& folder,
                                                std::string_view typed) {
    const std::string name(text::trim(typed));
    if (!isSafeFileName(name)) {
        return std::nullopt;
    }
    // matchEntry gives the existing spelling, so "RULES.HRL" opens rules.hrl; fileExists then
    // turns away hidden names and anything not a plain file.
    const std::filesystem::path path = folder / matchEntry(folder, name);
    if (!fileExists(path)) {
        return std::nullopt;
    }
    return path;
}

std::filesystem::path fileToSave(const std::filesystem::path& folder, const std::string& accepted) {
    return folder / matchEntry(folder, accepted);
}

std::string doesNotExistMessage(std::string_view typed) {
    return "The file '" + std::string(text::trim(typed)) +
           "' does not exist.\r\nPlease select a file from the list.";
}

std::string deleteQuestion(std::string_view fileName) {
    return "Are you sure you want to delete " + std::string(fileName) + "?";
}

} // namespace brelvan::settings
