#include "settings/load_rules_and_options.h"

#include "settings/file_ops.h"
#include "shell/fault.h"
#include "util/text.h"

namespace brelvan::settings {

namespace {

constexpr std::string_view FaultTag = "theGame.LoadRulesAndOptions";
constexpr const char* Options = "Options";
constexpr const char* Messages = "Messages";

// Runs each loading step on its own: a step that faults is reported and the next one runs.
class StepRunner {
public:
    template <class Body> void operator()(Body&& body) {
        try {
            body();
        } catch (const std::exception& error) {
            ReportFault(FaultTag, error);
        }
    }

    void int16(const CIniManager& store, const char* section, const char* key, int fallback,
               std::int16_t& field) {
        (*this)([&] { field = text::toInt16(store.GetSetting(section, key, fallback)); });
    }

    void int32(const CIniManager& store, const char* section, const char* key, int fallback,
               std::int32_t& field) {
        (*this)([&] { field = text::toInt32(store.GetSetting(section, key, fallback)); });
    }
};

std::int16_t mapDeckCount(std::int16_t decks) {
    switch (decks) {
    case 3:
        return 2;
    case 5:
        return 4;
    case 7:
        return 6;
    default:
        return decks;
    }
}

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
    StepRunner step;
    const CIniManager& main = stores.main;

    // 1. Training mode defaults on when the single-deck strategy is there to train with.
    const std::string singleDeck = "\\DATA\\Single Deck.KVS";
    const bool haveSingleDeck = FileExists(folder.resolveStored(singleDeck));
    step([&] {
        rules.TrainingMode =
            text::toBoolean(main.GetSetting(Options, "TrainingMode", haveSingleDeck));
    });
    step([&] {
        rules.BasicStrategy = folder.resolveStored(
            main.GetSetting(Options, "BasicStrategy", haveSingleDeck ? singleDeck : ""));
    });

    // 2.
    step.int16(main, Options, "AgentChar", 1, rules.AgentChar);
    rules.AgentEnabled = rules.AgentChar != 0 ? 1 : 0;

    // 3.
    step([&] { rules.HouseRules = folder.resolveStored(main.GetSetting(Options, "HouseRules")); });
    step(
        [&] { rules.GameOptions = folder.resolveStored(main.GetSetting(Options, "GameOptions")); });
    step([&] {
        rules.CountingMode = text::toBoolean(main.GetSetting(Options, "CountingMode", false));
    });
    step([&] {
        rules.CountingSystem = folder.resolveStored(main.GetSetting(Options, "CountingSystem"));
    });
    step([&] { rules.Debug = main.GetTrueFalseSetting(Options, "Debug", false); });
    step([&] { rules.PlaySet = folder.resolveStored(main.GetSetting(Options, "PlaySet")); });

    // 4. Colours are applied at once and not kept.
    const char* colourKeys[] = {"ColorStatus", "ColorBet", "ColorHandCount"};
    for (int target = 0; target < 3; ++target) {
        step([&] {
            hooks.SetScreenColor(text::toInt32(main.GetSetting(Options, colourKeys[target], 65535)),
                                 target);
        });
    }

    // 5.
    const std::pair<const char*, bool*> notices[] = {
        {"Tours", &rules.Tours},
        {"Colors", &rules.Colors},
        {"Resolution", &rules.Resolution},
        {"NoSoundCard", &rules.NoSoundCard},
        {"NoCurrentPlayer", &rules.NoCurrentPlayer},
    };
    for (const auto& [key, field] : notices) {
        step([&] { *field = main.GetTrueFalseSetting(Messages, key, true); });
    }

    // 6, 7. Game options live in the chosen file, or in the main file when none is chosen.
    stores.gameOptions.Init(rules.GameOptions.empty() ? folder.mainSettingsFile()
                                                      : rules.GameOptions);
    const CIniManager& options = stores.gameOptions;
    step([&] {
        rules.NumDecks = mapDeckCount(text::toInt16(options.GetSetting(Options, "NumDecks", 1)));
    });
    step.int16(options, Options, "NumPlayers", 1, rules.NumPlayers);
    step([&] { rules.DealSpeed = options.GetSetting(Options, "DealSpeed", "Fast"); });
    step.int32(options, Options, "TableMin", 5, rules.TableMin);
    step.int32(options, Options, "TableMax", 10000, rules.TableMax);
    step.int16(options, Options, "BetIncrement", 5, rules.BetIncrement);
    step([&] { rules.LoggingMode = options.GetTrueFalseSetting(Options, "LoggingMode", false); });
    step.int16(options, Options, "Sounds", 1, rules.Sounds);
    step.int16(options, Options, "WinLoseSounds", 0, rules.WinLoseSounds);
    step.int16(options, Options, "Music", 1, rules.Music);
    step.int16(options, Options, "RandomizeTracks", 1, rules.RandomizeTracks);
    step([&] {
        rules.MusicFile =
            folder.resolveStored(options.GetSetting(Options, "MusicFile", "\\Sounds\\Echoes.mid"));
    });
    step([&] {
        rules.MusicVolume = text::toInt32(options.GetSetting(Options, "MusicVolume", 0));
        if (rules.MusicVolume != 0) {
            hooks.SetMusicVolume(rules.MusicVolume);
        }
    });
    step.int16(options, Options, "MusicPause", 1, rules.MusicPause);
    step.int16(options, Options, "DeckBack", 6, rules.DeckBack);
    step.int16(options, Options, "ToughHands", 0, rules.ToughHands);
    step([&] {
        rules.ShufflePointText =
            options.GetSetting(Options, "ShufflePointText", "1/3 Cards Remaining");
    });
    step.int16(options, Options, "ShowHandTotals", 1, rules.ShowHandTotals);
    step.int16(options, Options, "LetItRide", 0, rules.LetItRide);

    // 8 to 11. House rules likewise.
    stores.houseRules.Init(rules.HouseRules.empty() ? folder.mainSettingsFile() : rules.HouseRules);
    const CIniManager& house = stores.houseRules;
    const char* HouseRules = "House Rules";
    step.int16(house, HouseRules, "SplitBase", 2, rules.SplitBase);
    step.int16(house, HouseRules, "NumSplits", 4, rules.NumSplits);
    step.int16(house, HouseRules, "DoubleDown", 1, rules.DoubleDown);
    step.int16(house, HouseRules, "DealerPeeks", 1, rules.DealerPeeks);
    step.int16(house, HouseRules, "Surrender", 1, rules.Surrender);
    step.int16(house, HouseRules, "Sidebet", 1, rules.Sidebet);
    step([&] { hooks.showSideBetAreas(rules.Sidebet); });
    step.int16(house, HouseRules, "DoubleDownAfterSplit", 1, rules.DoubleDownAfterSplit);
    step.int16(house, HouseRules, "DoubleDownSoft", 1, rules.DoubleDownSoft);
    step.int16(house, HouseRules, "DoubleDownAnyNumber", 0, rules.DoubleDownAnyNumber);
    step.int16(house, HouseRules, "HitSoft17", 0, rules.HitSoft17);
    step.int16(house, HouseRules, "ResplitAces", 1, rules.ResplitAces);
    step.int16(house, HouseRules, "DrawToSplitAce", 0, rules.DrawToSplitAce);
    step.int16(house, HouseRules, "SixCardPlayerWin", 0, rules.SixCardPlayerWin);
    step.int16(house, HouseRules, "PlayerLosesTie", 0, rules.PlayerLosesTie);
    step.int16(house, HouseRules, "PlayerBlackJackAutoWin", 0, rules.PlayerBlackJackAutoWin);
    step.int16(house, HouseRules, "Insurance", 1, rules.Insurance);

    // 12.
    applyDealSpeed(rules);

    // 13. Training needs a strategy file.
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

    // 14. Counting needs a counting system.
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

    // 15. The current player's file; a name that is not a plain file name names no player.
    step([&] {
        const std::string name = main.GetSetting("CurrentGambler", "CurrentGambler", "None");
        if (name == "None") {
            return;
        }
        if (!isSafeFileName(name)) {
            throw Fault(fault_code::InvalidCall, "Invalid player name: " + name);
        }
        stores.player.emplace(folder.resolveStored("\\DATA\\" + name + ".GAM"));
    });

    // 16.
    step([&] { hooks.loadMusicList(); });
}

} // namespace brelvan::settings
