/*
 * Keeps the player list as keys of the main file's Gamblers section and the current choice in its
 * CurrentGambler setting. It binds stores_.player, the store shared with the rest of the run, to
 * the chosen player's file. A player's file is always bound before it is written.
 */
#include "core/players/player_roster.h"

#include "core/players/player_names.h"
#include "core/players/player_record.h"
#include "core/settings/file_ops.h"
#include "core/settings/player_name_rules.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_stores.h"
#include "core/settings/stored_names.h"

namespace brelvan::players {

namespace {

// The main settings file's list of players: each name its own key and value.
constexpr const char* Gamblers = "Gamblers";

std::vector<std::string> listedNames(const settings::IniFile& main) {
    std::vector<settings::SettingEntry> entries;
    main.getSectionEntries(Gamblers, entries);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) {
        names.push_back(entry.key);
    }
    return names;
}

} // namespace

PlayerRoster::PlayerRoster(settings::SettingsStores& stores, const settings::ProgramFolder& folder)
    : stores_(stores)
    , folder_(folder) {}

std::vector<std::string> PlayerRoster::names() const {
    std::vector<std::string> names;
    for (std::string& name : listedNames(stores_.main)) {
        // Listed names that isSafePlayerName rejects are hidden here but stay in the main file.
        if (settings::isSafePlayerName(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string PlayerRoster::currentName() const {
    // "None" when a player file is bound but holds no Name, whereas no bound file gives an empty
    // string.
    return stores_.player ? stores_.player->getSetting(PlayerSection, "Name", "None")
                          : std::string();
}

bool PlayerRoster::exists(const std::string& name) const {
    // The file is checked too, so a leftover file with no list entry still blocks the name.
    return nameTaken(name, listedNames(stores_.main)) || settings::fileExists(fileOf(name));
}

void PlayerRoster::select(const std::string& name) {
    bind(name);
    stores_.main.saveSetting(settings::sections::CurrentGambler, settings::keys::CurrentGambler,
                             name);
}

void PlayerRoster::add(const std::string& name, std::int32_t balance, std::int32_t stake) {
    // The choice and the list entry go in one saveSections call, before the player file is made.
    stores_.main.saveSections(
        {{settings::sections::CurrentGambler, {{settings::keys::CurrentGambler, name}}},
         {Gamblers, {{name, name}}}});
    bind(name);
    writeNewPlayer(*stores_.player, name, balance, stake);
}

void PlayerRoster::remove(const std::string& name) {
    stores_.main.deleteSetting(Gamblers, name);
    removeFile(name);
    stores_.main.saveSetting(settings::sections::CurrentGambler, settings::keys::CurrentGambler,
                             "");
    stores_.player.reset();
}

void PlayerRoster::reset(const std::string& name) {
    // The old file goes first, so no key that writeResetPlayer does not write survives from it.
    removeFile(name);
    bind(name);
    writeResetPlayer(*stores_.player, name);
}

std::filesystem::path PlayerRoster::fileOf(const std::string& name) const {
    // "Ann" gives "\DATA\Ann.GAM", resolved by the program folder.
    return folder_.resolveStored("\\DATA\\" + name + ".GAM");
}

void PlayerRoster::bind(const std::string& name) {
    // emplace replaces any bound store, so the previous player's file is no longer used.
    stores_.player.emplace(fileOf(name));
}

void PlayerRoster::removeFile(const std::string& name) const {
    const std::filesystem::path file = fileOf(name);
    if (settings::fileExists(file)) {
        // The throwing overload: a file that exists but cannot be deleted raises
        // std::filesystem::filesystem_error.
        std::filesystem::remove(file);
    }
}

} // namespace brelvan::players
