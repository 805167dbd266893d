#include "core/settings/load_settings.h"

#include "core/settings/file_ops.h"
#include "core/settings/game_options.h"
#include "core/settings/house_rules.h"
#include "core/settings/player_name_rules.h"
#include "core/settings/setting_steps.h"
#include "core/settings/stored_names.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <limits>

namespace brelvan::settings {

namespace {

std::string trainingLabel(const Settings& rules, const char* otherMode, bool otherModeOn,
                          const char* alone) {
    if (rules.options.errorLogging) {
        return "Error Logging";
    }
    return otherModeOn ? otherMode : alone;
}

// The choices of the main window: modes, the guide and the chosen files.
void readWindowSelections(Settings& rules, const IniFile& main, const ProgramFolder& folder,
                          SettingSteps& step) {
    // Training mode defaults on when the single-deck strategy is there to train with.
    const std::string singleDeck = "\\DATA\\Single Deck.KVS";
    const bool haveSingleDeck = fileExists(folder.resolveStored(singleDeck));
    step.trueFalse(main, sections::Options, keys::TrainingMode, haveSingleDeck,
                   rules.selections.trainingMode);
    step([&] {
        rules.selections.strategyFile = folder.resolveStored(main.getSetting(
            sections::Options, keys::BasicStrategy, haveSingleDeck ? singleDeck : ""));
    });

    // Any character but none means the guide speaks.
    step.int16(main, sections::Options, keys::AgentChar, 1, rules.selections.agent);
    rules.selections.agentEnabled = rules.selections.agent != 0;

    // The chosen files, each a stored path under the program folder.
    step([&] {
        rules.selections.houseRulesFile =
            folder.resolveStored(main.getSetting(sections::Options, keys::HouseRules));
    });
    step([&] {
        rules.selections.gameOptionsFile =
            folder.resolveStored(main.getSetting(sections::Options, keys::GameOptions));
    });
    step.trueFalse(main, sections::Options, keys::CountingMode, false,
                   rules.selections.countingMode);
    step([&] {
        rules.selections.countingSystemFile =
            folder.resolveStored(main.getSetting(sections::Options, keys::CountingSystem));
    });
    step([&] {
        rules.selections.debug = main.getTrueFalseSetting(sections::Options, keys::Debug, false);
    });
    step([&] {
        rules.selections.playSetFile =
            folder.resolveStored(main.getSetting(sections::Options, keys::PlaySet));
    });
}

// Colours are applied at once and not kept.
void applyScreenColours(const IniFile& main, SettingSteps& step, LoadRulesHooks& hooks) {
    const char* colourKeys[] = {keys::ColorStatus, keys::ColorBet, keys::ColorHandCount};
    for (int target = 0; target < 3; ++target) {
        std::int32_t colour = 65535;
        step.ranged(main, sections::Options, colourKeys[target], 65535,
                    std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max(), colour);
        step([&] { hooks.setScreenColor(colour, target); });
    }
}

// The one-time notices still to show.
void readNotices(Settings& rules, const IniFile& main, SettingSteps& step) {
    const std::pair<const char*, bool*> notices[] = {
        {keys::Tours, &rules.notices.tours},
        {keys::Colors, &rules.notices.colors},
        {keys::Resolution, &rules.notices.resolution},
        {keys::NoSoundCard, &rules.notices.noSoundCard},
        {keys::NoCurrentPlayer, &rules.notices.noCurrentPlayer},
    };
    for (const auto& notice : notices) {
        step([&] {
            *notice.second = main.getTrueFalseSetting(sections::Messages, notice.first, true);
        });
    }
}

// Game options live in the chosen file, or in the main file when none is chosen.
void readStoredGameOptions(Settings& rules, SettingsStores& stores, const ProgramFolder& folder,
                           SettingSteps& step, LoadRulesHooks& hooks) {
    stores.gameOptions.init(folder.chosenOrMain(rules.selections.gameOptionsFile));
    readGameOptions(rules, stores.gameOptions, folder, step);
    if (rules.options.musicVolume != 0) {
        step([&] { hooks.setMusicVolume(rules.options.musicVolume); });
    }
}

// House rules likewise.
void readStoredHouseRules(Settings& rules, SettingsStores& stores, const ProgramFolder& folder,
                          SettingSteps& step, LoadRulesHooks& hooks) {
    stores.houseRules.init(folder.chosenOrMain(rules.selections.houseRulesFile));
    const IniFile& house = stores.houseRules;
    readHouseRuleKeys(step, house, rules);
    step([&] { hooks.showSideBetAreas(rules.houseRules.sideBet); });
    step([&] { hooks.showHouseRules(rules); });
}

// Training needs a strategy file and counting a counting system; each mode without its file
// is turned off.
void startTraining(Settings& rules, SettingSteps& step, LoadRulesHooks& hooks) {
    step([&] {
        if (fileBaseName(rules.selections.strategyFile.string()).empty()) {
            rules.selections.trainingMode = false;
        }
        if (rules.selections.trainingMode) {
            hooks.loadStrategy(rules.selections.strategyFile);
            hooks.updateTrainingMode(
                trainingLabel(rules, "Basic/Counting", rules.selections.countingMode, "Basic"));
        }
    });
    step([&] {
        if (fileBaseName(rules.selections.countingSystemFile.string()).empty()) {
            rules.selections.countingMode = false;
        }
        if (rules.selections.countingMode) {
            hooks.loadCountingSystem(rules.selections.countingSystemFile);
            hooks.useCountingSystem();
            hooks.updateTrainingMode(
                trainingLabel(rules, "Basic/Counting", rules.selections.trainingMode, "Counting"));
        }
    });
}

// The current player's file; a name that is not a plain file name names no player.
void chooseCurrentPlayer(SettingsStores& stores, const IniFile& main, const ProgramFolder& folder,
                         SettingSteps& step) {
    step([&] {
        const std::string name =
            main.getSetting(sections::CurrentGambler, keys::CurrentGambler, "None");
        if (name.empty() || name == "None") {
            return;
        }
        if (!settings::isSafePlayerName(name)) {
            step.note(main,
                      "CurrentGambler=" + name + " is not a player's name; no player is chosen.");
            return;
        }
        stores.player.emplace(folder.resolveStored("\\DATA\\" + name + ".GAM"));
    });
}

} // namespace

void loadSettings(Settings& rules, SettingsStores& stores, const ProgramFolder& folder,
                  LoadRulesHooks& hooks) {
    SettingSteps step(fault_tag::LoadSettings);
    const IniFile& main = stores.main;

    readWindowSelections(rules, main, folder, step);
    applyScreenColours(main, step, hooks);
    readNotices(rules, main, step);
    readStoredGameOptions(rules, stores, folder, step, hooks);
    readStoredHouseRules(rules, stores, folder, step, hooks);
    // The pauses follow from the deal speed read above.
    applyDealSpeed(rules.options);
    startTraining(rules, step, hooks);
    chooseCurrentPlayer(stores, main, folder, step);

    // Last, as the music list may name files the steps above brought in.
    step([&] { hooks.loadMusicList(); });

    step.reportProblems();
}

} // namespace brelvan::settings
