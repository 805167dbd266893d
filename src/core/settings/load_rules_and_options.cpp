#include "core/settings/load_rules_and_options.h"

#include "core/settings/file_ops.h"
#include "core/settings/game_options.h"
#include "core/settings/house_rules.h"
#include "core/settings/player_name_rules.h"
#include "core/settings/setting_steps.h"
#include "core/shell/fault.h"

#include <limits>

namespace brelvan::settings {

namespace {

constexpr std::string_view FaultTag = "theGame.LoadRulesAndOptions";
constexpr const char* Options = "Options";
constexpr const char* Messages = "Messages";

std::string trainingLabel(const RulesAndOptions& rules, const char* otherMode, bool otherModeOn,
                          const char* alone) {
    if (rules.LoggingMode) {
        return "Error Logging";
    }
    return otherModeOn ? otherMode : alone;
}

} // namespace

void LoadRulesAndOptions(RulesAndOptions& rules, SettingsStores& stores,
                         const ProgramFolder& folder, LoadRulesHooks& hooks) {
    SettingSteps step(FaultTag);
    const IniFile& main = stores.main;

    // Training mode defaults on when the single-deck strategy is there to train with.
    const std::string singleDeck = "\\DATA\\Single Deck.KVS";
    const bool haveSingleDeck = FileExists(folder.resolveStored(singleDeck));
    step.trueFalse(main, Options, "TrainingMode", haveSingleDeck, rules.TrainingMode);
    step([&] {
        rules.BasicStrategy = folder.resolveStored(
            main.GetSetting(Options, "BasicStrategy", haveSingleDeck ? singleDeck : ""));
    });

    // Any character but none means the guide speaks.
    step.int16(main, Options, "AgentChar", 1, rules.AgentChar);
    rules.AgentEnabled = rules.AgentChar != 0;

    // The chosen files, each a stored path under the program folder.
    step([&] { rules.HouseRules = folder.resolveStored(main.GetSetting(Options, "HouseRules")); });
    step(
        [&] { rules.GameOptions = folder.resolveStored(main.GetSetting(Options, "GameOptions")); });
    step.trueFalse(main, Options, "CountingMode", false, rules.CountingMode);
    step([&] {
        rules.CountingSystem = folder.resolveStored(main.GetSetting(Options, "CountingSystem"));
    });
    step([&] { rules.Debug = main.GetTrueFalseSetting(Options, "Debug", false); });
    step([&] { rules.PlaySet = folder.resolveStored(main.GetSetting(Options, "PlaySet")); });

    // Colours are applied at once and not kept.
    const char* colourKeys[] = {"ColorStatus", "ColorBet", "ColorHandCount"};
    for (int target = 0; target < 3; ++target) {
        std::int32_t colour = 65535;
        step.ranged(main, Options, colourKeys[target], 65535,
                    std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max(), colour);
        step([&] { hooks.SetScreenColor(colour, target); });
    }

    // The one-time notices still to show.
    const std::pair<const char*, bool*> notices[] = {
        {"Tours", &rules.Tours},
        {"Colors", &rules.Colors},
        {"Resolution", &rules.Resolution},
        {"NoSoundCard", &rules.NoSoundCard},
        {"NoCurrentPlayer", &rules.NoCurrentPlayer},
    };
    for (const auto& notice : notices) {
        step([&] { *notice.second = main.GetTrueFalseSetting(Messages, notice.first, true); });
    }

    // Game options live in the chosen file, or in the main file when none is chosen.
    stores.gameOptions.Init(folder.chosenOrMain(rules.GameOptions));
    readGameOptions(rules, stores.gameOptions, folder, step);
    if (rules.MusicVolume != 0) {
        step([&] { hooks.SetMusicVolume(rules.MusicVolume); });
    }

    // House rules likewise.
    stores.houseRules.Init(folder.chosenOrMain(rules.HouseRules));
    const IniFile& house = stores.houseRules;
    readHouseRuleKeys(step, house, rules);
    step([&] { hooks.showSideBetAreas(rules.Sidebet); });
    step([&] { hooks.showHouseRules(rules); });

    // The pauses follow from the deal speed read above.
    applyDealSpeed(rules);

    // Training needs a strategy file.
    step([&] {
        if (FileBaseName(rules.BasicStrategy.string()).empty()) {
            rules.TrainingMode = false;
        }
        if (rules.TrainingMode) {
            hooks.LoadStrategy(rules.BasicStrategy);
            hooks.UpdateTrainingMode(
                trainingLabel(rules, "Basic/Counting", rules.CountingMode, "Basic"));
        }
    });

    // Counting needs a counting system.
    step([&] {
        if (FileBaseName(rules.CountingSystem.string()).empty()) {
            rules.CountingMode = false;
        }
        if (rules.CountingMode) {
            hooks.LoadCountingSystem(rules.CountingSystem);
            hooks.UseCountingSystem();
            hooks.UpdateTrainingMode(
                trainingLabel(rules, "Basic/Counting", rules.TrainingMode, "Counting"));
        }
    });

    // The current player's file; a name that is not a plain file name names no player.
    step([&] {
        const std::string name = main.GetSetting("CurrentGambler", "CurrentGambler", "None");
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

    // Last, as the music list may name files the steps above brought in.
    step([&] { hooks.loadMusicList(); });

    step.reportProblems();
}

} // namespace brelvan::settings
