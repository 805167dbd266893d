/*
 * Reads, writes and checks play sets, which are files naming one house-rules file, one
 * game-options file, one counting system and one strategy. PlaySetFiles holds the four paths, and
 * the operator[] overloads let each loop over PlaySetParts visit them in the window's order. A set
 * can be read from its store, applied to a Settings record, and recorded in the main settings
 * file. Paths are resolved on reading and turned back into stored form on writing, with an empty
 * path written as an empty value. Missing files are found by checking each non-empty path for
 * existence.
 */
#include "core/settings/play_set.h"

#include "core/settings/file_ops.h"
#include "core/settings/stored_names.h"

namespace brelvan::settings {

namespace {

// Every key of a play-set file lives under this one section.
constexpr const char* PlaySetSection = "Play Set";

// Three parts use the main file's key names. The strategy part uses "Strategy" here, whereas the
// main file uses keys::BasicStrategy.
const char* keyOf(PlaySetPart part) {
    switch (part) {
    case PlaySetPart::HouseRules:
        return keys::HouseRules;
    case PlaySetPart::GameOptions:
        return keys::GameOptions;
    case PlaySetPart::CountingSystem:
        return keys::CountingSystem;
    case PlaySetPart::Strategy:
        return "Strategy";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// The base name the lists show; a name without one (no extension, a folder) is shown whole.
std::string shownName(const std::filesystem::path& file) {
    const std::string base = fileBaseName(file.filename().string());
    return base.empty() ? file.string() : base;
}

std::string storedOrEmpty(const std::filesystem::path& file) {
    return file.empty() ? std::string() : storedDataPath(file);
}

} // namespace

// The strategy part, and any value outside the enum, both resolve to the strategy field.
std::filesystem::path& PlaySetFiles::operator[](PlaySetPart part) {
    switch (part) {
    case PlaySetPart::HouseRules:
        return houseRules;
    case PlaySetPart::GameOptions:
        return gameOptions;
    case PlaySetPart::CountingSystem:
        return countingSystem;
    case PlaySetPart::Strategy:
        break;
    }
    return strategy;
}

// Shares the non-const switch, so both overloads always pick the same field.
const std::filesystem::path& PlaySetFiles::operator[](PlaySetPart part) const {
    return const_cast<PlaySetFiles&>(*this)[part];
}

std::string_view playSetExtension(PlaySetPart part) {
    switch (part) {
    case PlaySetPart::HouseRules:
        return ".HRL";
    case PlaySetPart::GameOptions:
        return ".OPT";
    case PlaySetPart::CountingSystem:
        return ".KVC";
    case PlaySetPart::Strategy:
        break;
    }
    return ".KVS";
}

PlaySetFiles readPlaySet(const IniFile& store, const ProgramFolder& folder) {
    PlaySetFiles files;
    // A store bound to no file yields four empty paths without reading anything.
    if (store.path().empty()) {
        return files;
    }
    for (const PlaySetPart part : PlaySetParts) {
        // A missing key is read as an empty stored name before being resolved.
        files[part] = folder.resolveStored(store.getSetting(PlaySetSection, keyOf(part), ""));
    }
    return files;
}

bool writePlaySet(const IniFile& store, const PlaySetFiles& files) {
    // Passes on the store's success flag. Each empty path is written as an empty value rather than
    // converted.
    return store.saveSettings(
        PlaySetSection, {{keyOf(PlaySetPart::Strategy), storedOrEmpty(files.strategy)},
                         {keyOf(PlaySetPart::CountingSystem), storedOrEmpty(files.countingSystem)},
                         {keyOf(PlaySetPart::HouseRules), storedOrEmpty(files.houseRules)},
                         {keyOf(PlaySetPart::GameOptions), storedOrEmpty(files.gameOptions)}});
}

std::optional<PlaySetPart> firstMissingFile(const PlaySetFiles& files) {
    for (const PlaySetPart part : PlaySetParts) {
        // Empty paths mean no file was chosen, so they are never reported as missing.
        if (!files[part].empty() && !fileExists(files[part])) {
            return part;
        }
    }
    return std::nullopt;
}

std::string missingFileWarning(PlaySetPart part, const std::filesystem::path& file) {
    const char* instead = "";
    switch (part) {
    case PlaySetPart::HouseRules:
        instead = "Please select another set of House Rules.";
        break;
    case PlaySetPart::GameOptions:
        instead = "Please select another set of Game Options.";
        break;
    case PlaySetPart::CountingSystem:
        instead = "Please select another Counting System.";
        break;
    case PlaySetPart::Strategy:
        instead = "Please select another Basic Strategy.";
        break;
    }
    // Uses "\r\n" between the two lines, while missingFilesWarning joins whole warnings with
    // "\n\n".
    return shownName(file) + " no longer exists.\r\n" + instead;
}

std::string missingFilesWarning(const std::filesystem::path& playSet, const PlaySetFiles& files) {
    std::string warning;
    for (const PlaySetPart part : PlaySetParts) {
        if (!files[part].empty() && !fileExists(files[part])) {
            warning += "\n\n" + missingFileWarning(part, files[part]);
        }
    }
    // Returns empty so callers can tell that nothing is missing; the heading is added only when at
    // least one file is gone.
    if (warning.empty()) {
        return warning;
    }
    return "The play set\n" + playSet.string() + "\nnames files that are gone:" + warning;
}

std::string_view selectFileRequest(PlaySetPart part) {
    switch (part) {
    case PlaySetPart::HouseRules:
        return "Please select a House Rules Option from the list.";
    case PlaySetPart::GameOptions:
        return "Please select a Game Option from the list.";
    case PlaySetPart::CountingSystem:
        return "Please select a Counting System from the list.";
    case PlaySetPart::Strategy:
        break;
    }
    return "Please select a Basic Strategy from the list.";
}

void applyPlaySet(Settings& rules, const PlaySetFiles& files) {
    // An empty path here clears the record's choice for that part.
    rules.selections.houseRulesFile = files.houseRules;
    rules.selections.gameOptionsFile = files.gameOptions;
    rules.selections.countingSystemFile = files.countingSystem;
    rules.selections.strategyFile = files.strategy;
    // Modes are only ever switched on here, never off.
    if (!files.countingSystem.empty()) {
        rules.selections.countingMode = true;
    }
    if (!files.strategy.empty()) {
        rules.selections.trainingMode = true;
    }
}

bool recordPlaySetChoice(const IniFile& mainStore, const Settings& rules) {
    // Writes both modes as booleans and the four files in stored form. loadSettings reads these
    // same keys back.
    return mainStore.saveSettings(
        sections::Options,
        {{keys::TrainingMode, rules.selections.trainingMode},
         {keys::CountingMode, rules.selections.countingMode},
         {keys::HouseRules, storedOrEmpty(rules.selections.houseRulesFile)},
         {keys::GameOptions, storedOrEmpty(rules.selections.gameOptionsFile)},
         {keys::CountingSystem, storedOrEmpty(rules.selections.countingSystemFile)},
         {keys::BasicStrategy, storedOrEmpty(rules.selections.strategyFile)}});
}

} // namespace brelvan::settings
