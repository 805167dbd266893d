/*
 * Moves files from the program folder into its Data and Sounds subfolders one at a time: each is
 * copied whole, the copy's stored paths are rewritten according to its extension, and only then is
 * the original removed. The step callback runs before every change on disk, so a test can stop the
 * work between any two. File system errors are thrown as std::system_error inside guarded.
 */
#include "core/settings/data_migration.h"
#include "core/settings/stored_names.h"

#include "core/settings/atomic_file.h"
#include "core/settings/file_ops.h"
#include "core/settings/ini_file.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/util/string_replace.h"
#include "core/util/text.h"

#include <filesystem>
#include <system_error>

namespace brelvan::settings {

namespace fs = std::filesystem;

namespace {

// One stored value to re-root: its INI section and key, and the prefix that replaces the program
// folder's root.
struct StoredPathKey {
    const char* section;
    const char* key;
    const char* newPrefix;
};

// Re-roots each named value: the old absolute prefix of the program folder, in upper case as
// the values are compared, becomes the folder-relative form.
void rewriteStoredPaths(const ProgramFolder& folder, const fs::path& file,
                        std::initializer_list<StoredPathKey> keys, const MigrationStep& step) {
    const IniFile store(file);
    const std::string root = text::upper(folder.root().string());
    for (const StoredPathKey& entry : keys) {
        // The whole value is saved upper-cased, even when neither prefix occurs in it: with root
        // /games/bj, the value /games/bj/rules.hrl becomes \DATA\RULES.HRL.
        std::string value = text::upper(store.getSetting(entry.section, entry.key));
        // Both separators are tried, so values written with either form are re-rooted.
        for (const std::string& oldPrefix : {root + "\\", root + "/"}) {
            value = stringReplace(value, oldPrefix, entry.newPrefix);
        }
        // Runs once per key, before that key's save.
        step();
        // The old file stays until its copy is rewritten, so the next start tries again.
        if (!store.saveSetting(entry.section, entry.key, value)) {
            throw Fault(fault_code::PermissionDenied,
                        "Cannot rewrite the stored paths in " + file.string());
        }
    }
}

void rewriteMovedFile(const ProgramFolder& folder, const fs::path& file,
                      const MigrationStep& step) {
    // Extensions compare in upper case, so .dat and .DAT are handled alike; a file of any other
    // extension, such as a .wav, is moved without rewriting.
    const std::string extension = text::upper(file.extension().string());
    if (extension == ".DAT") {
        rewriteStoredPaths(folder, file,
                           {{sections::Options, keys::MusicFile, "\\SOUNDS\\"},
                            {sections::Options, keys::PlaySet, "\\DATA\\"},
                            {sections::Options, keys::HouseRules, "\\DATA\\"},
                            {sections::Options, keys::GameOptions, "\\DATA\\"},
                            {sections::Options, keys::CountingSystem, "\\DATA\\"},
                            {sections::Options, keys::BasicStrategy, "\\DATA\\"}},
                           step);
    } else if (extension == ".OPT") {
        rewriteStoredPaths(folder, file, {{sections::Options, keys::MusicFile, "\\SOUNDS\\"}},
                           step);
    } else if (extension == ".SET") {
        rewriteStoredPaths(folder, file,
                           {{"Play Set", "Strategy", "\\DATA\\"},
                            {sections::PlaySet, keys::CountingSystem, "\\DATA\\"},
                            {sections::PlaySet, keys::HouseRules, "\\DATA\\"},
                            {sections::PlaySet, keys::GameOptions, "\\DATA\\"}},
                           step);
    }
}

void throwOnError(const std::error_code& error) {
    if (error) {
        throw std::system_error(error);
    }
}

// The copy replaces a file of that name whole or not at all, so that a kill never leaves half
// a file where the next start would read it.
void copyWhole(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const auto contents = readWholeFile(from, error);
    // A missing source leaves error empty, so a missing-file error is supplied to make it throw.
    if (!contents) {
        throwOnError(error ? error : std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // writeFileAtomically clears error first, so only this write's failure is thrown.
    writeFileAtomically(to, *contents, error);
    throwOnError(error);
}

} // namespace

void moveDataFile(const ProgramFolder& folder, std::string_view theMask,
                  std::string_view targetFolder, const MigrationStep& beforeEachChange) {
    // A missing callback becomes one that does nothing, so the calls below need no test.
    const MigrationStep step = beforeEachChange ? beforeEachChange : [] {};
    guarded(fault_tag::MoveDataFile, [&] {
        const fs::path target = folder.resolveStored(targetFolder);
        for (const std::string& name : listFiles(folder.root(), theMask)) {
            const fs::path moved = target / name;
            // For a .OPT file, step runs three times: before the copy, before its one key save and
            // before the removal.
            step();
            copyWhole(folder.root() / name, moved);
            rewriteMovedFile(folder, moved, step);
            step();
            std::error_code error;
            // A failed removal throws, ending the loop for this mask with the rest of its files
            // left in place.
            fs::remove(folder.root() / name, error);
            throwOnError(error);
        }
    });
}

void moveDataFiles(const ProgramFolder& folder, const MigrationStep& beforeEachChange) {
    guarded(fault_tag::MoveDataFiles, [&] {
        for (const std::string_view mask : DataFilePatterns) {
            moveDataFile(folder, mask, "Data", beforeEachChange);
        }
        // Called directly, so it runs only when a callback was given.
        if (beforeEachChange) {
            beforeEachChange();
        }
        std::error_code error;
        // If the Sounds folder cannot be made, the throw skips the .wav move.
        fs::create_directories(folder.sounds(), error);
        throwOnError(error);
        moveDataFile(folder, "*.wav", "Sounds", beforeEachChange);
    });
}

} // namespace brelvan::settings
