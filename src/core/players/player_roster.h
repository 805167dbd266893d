#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brelvan::settings {
class ProgramFolder;
struct SettingsStores;
} // namespace brelvan::settings

namespace brelvan::players {

// The players listed in the main settings file, each with a file of its own in the Data
// folder, and which of them is the current player (the player store of the run).
class PlayerRoster {
public:
    PlayerRoster(settings::SettingsStores& stores, const settings::ProgramFolder& folder);

    // The listed names, leaving out any that could not name a file in the Data folder.
    std::vector<std::string> names() const;
    // The current player's stored name; empty without one.
    std::string currentName() const;
    // Whether a new player of this name would clash with a listed one or with a file, without
    // regard to letter case, as the file system may ignore it.
    bool exists(const std::string& name) const;

    // Makes the player current and remembers the choice for the next run.
    void select(const std::string& name);
    // Lists a new player with its opening balance and stake, and makes it current.
    void add(const std::string& name, std::int32_t balance, std::int32_t stake);
    // Removes the player from the list with its file; no player is current afterwards.
    void remove(const std::string& name);
    // The player starts again from a new file (see writeResetPlayer), and is current.
    void reset(const std::string& name);

private:
    // The player's file in the Data folder, matched without regard to case.
    std::filesystem::path fileOf(const std::string& name) const;
    void bind(const std::string& name);
    void removeFile(const std::string& name) const;

    settings::SettingsStores& stores_;
    const settings::ProgramFolder& folder_;
};

} // namespace brelvan::players
