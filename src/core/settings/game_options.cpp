#include "core/settings/game_options.h"

#include "core/settings/file_ops.h"
#include "core/util/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brelvan::settings {

namespace {

constexpr const char* Options = "Options";

// Deck counts the shoe does not offer are read as the next smaller one it does.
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

int flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

void readGameOptions(RulesAndOptions& rules, const IniFile& store, const ProgramFolder& folder,
                     SettingSteps& steps, std::int32_t tableMaxDefault) {
    steps.ranged(store, Options, "NumDecks", 1, 1, 8, rules.NumDecks);
    rules.NumDecks = mapDeckCount(rules.NumDecks);
    steps.ranged(store, Options, "NumPlayers", 1, 1, 7, rules.NumPlayers);
    steps([&] {
        const std::string speed = store.GetSetting(Options, "DealSpeed", "Fast");
        rules.DealSpeed = dealSpeedFromText(speed);
        if (rules.DealSpeed == DealSpeedSetting::Other) {
            steps.note(store, "DealSpeed=" + speed +
                                  " is none of Slow, Normal and Fast, and is "
                                  "not used.");
        }
    });
    // Limits are bounded so that no sum of bets, stakes and winnings can overflow.
    steps.ranged(store, Options, "TableMin", DefaultTableMin, 1, MaxTableLimit, rules.TableMin);
    steps.ranged(store, Options, "TableMax", tableMaxDefault, 1, MaxTableLimit, rules.TableMax);
    if (rules.TableMin > rules.TableMax) {
        steps.outOfRange(store, "TableMin", rules.TableMin, DefaultTableMin, 1, rules.TableMax);
        rules.TableMin = std::min(DefaultTableMin, rules.TableMax);
    }
    steps.ranged(store, Options, "BetIncrement", 5, 1, 100, rules.BetIncrement);
    steps([&] { rules.LoggingMode = store.GetTrueFalseSetting(Options, "LoggingMode", false); });
    steps.flag(store, Options, "Sounds", true, rules.Sounds);
    steps.flag(store, Options, "WinLoseSounds", false, rules.WinLoseSounds);
    steps.flag(store, Options, "Music", true, rules.Music);
    steps.flag(store, Options, "RandomizeTracks", true, rules.RandomizeTracks);
    steps([&] {
        rules.MusicFile =
            folder.resolveStored(store.GetSetting(Options, "MusicFile", "\\Sounds\\Echoes.mid"));
    });
    steps.ranged(store, Options, "MusicVolume", 0, std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max(), rules.MusicVolume);
    steps.flag(store, Options, "MusicPause", true, rules.MusicPause);
    steps.ranged(store, Options, "DeckBack", 6, 1, 6, rules.DeckBack);
    steps.flag(store, Options, "ToughHands", false, rules.ToughHands);
    steps([&] {
        rules.ShufflePointText =
            store.GetSetting(Options, "ShufflePointText", "1/3 Cards Remaining");
    });
    steps.flag(store, Options, "ShowHandTotals", true, rules.ShowHandTotals);
    steps.flag(store, Options, "LetItRide", false, rules.LetItRide);
}

bool writeGameOptions(const RulesAndOptions& rules, const IniFile& store) {
    const std::string musicFile = rules.MusicFile.empty()
                                      ? std::string()
                                      : "\\Sounds\\" + rules.MusicFile.filename().string();
    return store.SaveSettings(Options, {
                                           {"NumDecks", rules.NumDecks},
                                           {"NumPlayers", rules.NumPlayers},
                                           {"DeckBack", rules.DeckBack},
                                           {"DealSpeed", dealSpeedText(rules.DealSpeed)},
                                           {"TableMin", rules.TableMin},
                                           {"TableMax", rules.TableMax},
                                           {"BetIncrement", rules.BetIncrement},
                                           {"Sounds", flag(rules.Sounds)},
                                           {"WinLoseSounds", flag(rules.WinLoseSounds)},
                                           {"UseWizard", flag(rules.AgentEnabled)},
                                           {"ToughHands", flag(rules.ToughHands)},
                                           {"ShowHandTotals", flag(rules.ShowHandTotals)},
                                           {"ShufflePointText", rules.ShufflePointText},
                                           {"Music", flag(rules.Music)},
                                           {"MusicFile", musicFile},
                                           {"MusicPause", flag(rules.MusicPause)},
                                           {"RandomizeTracks", flag(rules.RandomizeTracks)},
                                           {"MusicVolume", rules.MusicVolume},
                                           {"LetItRide", flag(rules.LetItRide)},
                                       });
}

void copyGameOptions(const RulesAndOptions& from, RulesAndOptions& to) {
    to.GameOptions = from.GameOptions;
    to.NumDecks = from.NumDecks;
    to.NumPlayers = from.NumPlayers;
    to.DealSpeed = from.DealSpeed;
    to.TableMin = from.TableMin;
    to.TableMax = from.TableMax;
    to.BetIncrement = from.BetIncrement;
    to.ShufflePointText = from.ShufflePointText;
    to.DeckBack = from.DeckBack;
    to.ToughHands = from.ToughHands;
    to.ShowHandTotals = from.ShowHandTotals;
    to.LetItRide = from.LetItRide;
    to.Sounds = from.Sounds;
    to.WinLoseSounds = from.WinLoseSounds;
    to.Music = from.Music;
    to.RandomizeTracks = from.RandomizeTracks;
    to.MusicFile = from.MusicFile;
    to.MusicVolume = from.MusicVolume;
    to.MusicPause = from.MusicPause;
    to.LoggingMode = from.LoggingMode;
    to.DrawPause = from.DrawPause;
    to.ResultPause = from.ResultPause;
    to.DealPause = from.DealPause;
}

std::filesystem::path musicFileOfTrack(const ProgramFolder& folder, const std::string& track) {
    if (track.empty() || track == "None") {
        return {};
    }
    const std::filesystem::path found = folder.resolveStored("\\Sounds\\" + track + ".mid");
    return found.empty() ? folder.sounds() / (track + ".mid") : found;
}

std::int32_t limitValue(std::string_view boxText) {
    const double value = text::leadingNumber(boxText);
    // A box holds four characters; anything larger is still kept from overflowing.
    if (!(std::abs(value) < std::numeric_limits<std::int32_t>::max())) {
        return value < 0 ? std::numeric_limits<std::int32_t>::min() + 1
                         : std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

GameOptionsProblem checkGameOptions(const TableLimitTexts& limits) {
    const std::int32_t tableMin = limitValue(limits.tableMin);
    const std::int32_t tableMax = limitValue(limits.tableMax);
    const std::int32_t increment = limitValue(limits.betIncrement);
    // A limit below $1 is no limit either: the table could not take a bet under it.
    if (tableMin < 1) {
        return GameOptionsProblem::NoTableMinimum;
    }
    if (tableMax < 1) {
        return GameOptionsProblem::NoTableMaximum;
    }
    if (tableMin > tableMax) {
        return GameOptionsProblem::MaximumBelowMinimum;
    }
    if (tableMax > WindowTableMaxLimit) {
        return GameOptionsProblem::MaximumOverLimit;
    }
    if (increment < 1 || increment > 100) {
        return GameOptionsProblem::BetIncrementOutOfRange;
    }
    return GameOptionsProblem::None;
}

std::string_view gameOptionsMessage(GameOptionsProblem problem) {
    switch (problem) {
    case GameOptionsProblem::None:
        return {};
    case GameOptionsProblem::NoTableMinimum:
        return "Please enter a value for the Table Minimum.";
    case GameOptionsProblem::NoTableMaximum:
        return "Please enter a value for the Table Maximum.";
    case GameOptionsProblem::MaximumBelowMinimum:
        return "The Table Maximum can't be less than the Table Minimum.";
    case GameOptionsProblem::MaximumOverLimit:
        return "The Table Maximum can't be more than $1000.\r\nThis was changed to $1,000.";
    case GameOptionsProblem::BetIncrementOutOfRange:
        return "Bet Increments must be between $1 and $100";
    }
    return {};
}

} // namespace brelvan::settings
