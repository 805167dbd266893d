#pragma once

#include <filesystem>
#include <string_view>

namespace brelvan::settings {

// The program folder: the user's data folder that holds "Data" (settings and user files) and
// "Sounds" (effects and music).
class ProgramFolder {
public:
    ProgramFolder() = default;
    explicit ProgramFolder(std::filesystem::path root)
        : root_(std::move(root)) {}

    // $BRELVAN_HOME when set, else $XDG_DATA_HOME/brelvan, else ~/.local/share/brelvan.
    static ProgramFolder fromEnvironment();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "Data"; }
    std::filesystem::path sounds() const { return root_ / "Sounds"; }
    std::filesystem::path mainSettingsFile() const { return data() / "KVQ.DAT"; }
    // Where a chosen settings file's keys live: that file, or the main settings file when
    // none is chosen.
    std::filesystem::path chosenOrMain(const std::filesystem::path& chosen) const {
        return chosen.empty() ? mainSettingsFile() : chosen;
    }

    // Turns a stored path such as "\DATA\Single Deck.KVS" into a full path below the folder.
    // Backslashes separate folders, and each part is matched to an existing entry without
    // regard to letter case. Empty stays empty; a path that would leave the folder ("..")
    // gives the empty path, that is no file.
    std::filesystem::path resolveStored(std::string_view stored) const;

    // Creates the folder with Data and Sounds, and copies in each file the program ships that
    // has not been copied before and is not there already. Returns false when the folder
    // cannot be created.
    bool prepare(const std::filesystem::path& shippedFiles) const;

    // Removes the temporary files that writes cut short left in the folder and in Data.
    // Only while holding the instance lock, so that no other copy is writing there.
    void removeStaleTemporaryFiles() const;

private:
    std::filesystem::path root_;
};

} // namespace brelvan::settings
