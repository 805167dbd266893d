#pragma once

#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace brelvan::settings {

// What loading the settings asks of the rest of the program. Each does nothing by default,
// which is what the program does while the subsystem is absent.
class LoadRulesHooks {
public:
    virtual ~LoadRulesHooks() = default;
    virtual void setScreenColor(std::int32_t /*colour*/, int /*target*/) {}
    virtual void setMusicVolume(std::int32_t /*volume*/) {}
    virtual void loadStrategy(const std::filesystem::path& /*file*/) {}
    virtual void loadCountingSystem(const std::filesystem::path& /*file*/) {}
    virtual void useCountingSystem() {}
    virtual void updateTrainingMode(const std::string& /*label*/) {}
    virtual void showSideBetAreas(SideBetRule /*sidebet*/) {}
    // The house rules are read: the table shows the dealer's rule.
    virtual void showHouseRules(const Settings& /*rules*/) {}
    virtual void loadMusicList() {}
};

// Fills the record from the main settings file and the chosen game-options, house-rules and
// player files, binding those stores. A value that cannot be read is reported under
// "theGame.LoadRulesAndOptions" and loading goes on; the field keeps its previous value.
void loadSettings(Settings& rules, SettingsStores& stores, const ProgramFolder& folder,
                  LoadRulesHooks& hooks);

} // namespace brelvan::settings
