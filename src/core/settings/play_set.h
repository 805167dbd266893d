#pragma once

#include "core/settings/ini_file.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brelvan::settings {

// The four files a play set combines, in the order the window checks them.
enum class PlaySetPart { HouseRules, GameOptions, CountingSystem, Strategy };
inline constexpr std::array<PlaySetPart, 4> PlaySetParts = {
    PlaySetPart::HouseRules, PlaySetPart::GameOptions, PlaySetPart::CountingSystem,
    PlaySetPart::Strategy};

// Full paths of the four files; empty for none.
struct PlaySetFiles {
    std::filesystem::path houseRules;
    std::filesystem::path gameOptions;
    std::filesystem::path countingSystem;
    std::filesystem::path strategy;

    std::filesystem::path& operator[](PlaySetPart part);
    const std::filesystem::path& operator[](PlaySetPart part) const;
};

// ".HRL", ".OPT", ".KVC" or ".KVS".
std::string_view playSetExtension(PlaySetPart part);

// The play set `store` is bound to (section "Play Set"); a missing file names no files.
PlaySetFiles readPlaySet(const IniFile& store, const ProgramFolder& folder);
// Writes the four keys in the files' order: strategy, counting system, house rules, options.
bool writePlaySet(const IniFile& store, const PlaySetFiles& files);

// The first file named that does not exist, in the window's order.
std::optional<PlaySetPart> firstMissingFile(const PlaySetFiles& files);
// "Name no longer exists." and what to choose instead; a file with no base name is named by
// its whole path.
std::string missingFileWarning(PlaySetPart part, const std::filesystem::path& file);
// One warning for all the files the play set `playSet` names that do not exist: the play
// set's file, then each missing file's warning. Empty when every file named exists.
std::string missingFilesWarning(const std::filesystem::path& playSet, const PlaySetFiles& files);
// Asked for when saving a play set that names no file of that kind.
std::string_view selectFileRequest(PlaySetPart part);

// Makes the play set's files the record's choice: a named strategy or counting system also
// turns its mode on; none leaves the mode as it is.
void applyPlaySet(Settings& rules, const PlaySetFiles& files);
// Records the record's choice of files and modes in the main settings file, for the next
// settings load and the next start.
bool recordPlaySetChoice(const IniFile& mainStore, const Settings& rules);

} // namespace brelvan::settings
