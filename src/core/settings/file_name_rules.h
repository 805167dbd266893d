#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brelvan::settings {

// How the chooser answers a typed name: the name to use, or the message that refuses it.
struct FileNameVerdict {
    enum class Box { Information, Warning };

    std::optional<std::string> accepted; // a plain file name of the Data folder
    std::string message;                 // why not, when refused
    Box box = Box::Warning;
};

// Saving: the typed name, trimmed, as a file name of the kind the filter ("*.HRL") names.
// A name without a dot gets the extension; a name with one must end in it (any letter case).
// Beyond the separators and wildcards the message lists, a name is refused when it could not
// stay a listed file of the Data folder: control characters, a leading dot (hidden, never
// listed), or too long for the file system.
FileNameVerdict validateFileName(std::string_view typed, std::string_view filter);

// Opening: the existing file of `folder` that the typed name names, without regard to letter
// case, or nothing when there is none. Only a plain name is looked up: one with a separator or
// "..", or an absolute path, names no file of the folder.
std::optional<std::filesystem::path> fileToOpen(const std::filesystem::path& folder,
                                                std::string_view typed);

// Where an accepted name is saved: the folder's file of that name in any letter case, so that
// saving again replaces it instead of adding a second that differs only in case.
std::filesystem::path fileToSave(const std::filesystem::path& folder, const std::string& accepted);

std::string doesNotExistMessage(std::string_view typed);
std::string deleteQuestion(std::string_view fileName);

} // namespace brelvan::settings
