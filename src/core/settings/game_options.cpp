/*
 * Reads the "Options" section of a settings store into a Settings record, writes it back, and
 * checks the three table-limit boxes of the game-options window. readGameOptions passes each key
 * through SettingSteps, which apply the default and range given here, then adjusts the deck count
 * and table minimum afterwards. writeGameOptions sends every value in one saveSettings call, in
 * list order. checkGameOptions reads the box texts through limitValue and returns the first
 * problem it finds, which gameOptionsMessage turns into the window's text.
 */
#include "core/settings/game_options.h"

#include "core/settings/file_ops.h"
#include "core/settings/stored_names.h"
#include "core/util/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brelvan::settings {

namespace {

// Deck counts the shoe does not offer are read as the next smaller one it does.
std::int16_t mapDeckCount(std::int16_t decks) {
    // Only counts in 1..8 reach this, and the odd ones drop by one: 3 gives 2, 5 gives 4, 7 gives
    // 6, so every result is one of DeckChoices.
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

void readGameOptions(Settings& rules, const IniFile& store, const ProgramFolder& folder,
                     SettingSteps& steps, std::int32_t tableMaxDefault) {
    steps.ranged(store, sections::Options, keys::NumDecks, 1, 1, 8, rules.options.decks);
    // Mapped after the range check, so a file holding 7 plays with 6 decks and one holding 9 gets
    // the default of 1.
    rules.options.decks = mapDeckCount(rules.options.decks);
    steps.ranged(store, sections::Options, keys::NumPlayers, 1, 1, 7, rules.options.players);
    // An unrecognised speed text is left as Other, not replaced by the default, and is noted with
    // the text as written.
    steps([&] {
        const std::string speed = store.getSetting(sections::Options, keys::DealSpeed, "Fast");
        rules.options.dealSpeed = dealSpeedFromText(speed);
        if (rules.options.dealSpeed == DealSpeedSetting::Other) {
            steps.note(store, "DealSpeed=" + speed +
                                  " is none of Slow, Normal and Fast, and is "
                                  "not used.");
        }
    });
    // Limits are bounded so that no sum of bets, stakes and winnings can overflow.
    steps.ranged(store, sections::Options, keys::TableMin, DefaultTableMin, 1, MaxTableLimit,
                 rules.options.tableMin);
    steps.ranged(store, sections::Options, keys::TableMax, tableMaxDefault, 1, MaxTableLimit,
                 rules.options.tableMax);
    // Both limits pass their own range, so only their order is checked here; e.g. TableMin=500
    // with TableMax=200 notes TableMin against 1..200 and sets it to min(DefaultTableMin, 200),
    // which never exceeds the maximum.
    if (rules.options.tableMin > rules.options.tableMax) {
        steps.outOfRange(store, keys::TableMin, rules.options.tableMin, DefaultTableMin, 1,
                         rules.options.tableMax);
        rules.options.tableMin = std::min(DefaultTableMin, rules.options.tableMax);
    }
    steps.ranged(store, sections::Options, keys::BetIncrement, 5, 1, 100,
                 rules.options.betIncrement);
    steps([&] {
        rules.options.errorLogging =
            store.getTrueFalseSetting(sections::Options, keys::LoggingMode, false);
    });
    steps.flag(store, sections::Options, keys::Sounds, true, rules.options.sounds);
    steps.flag(store, sections::Options, keys::WinLoseSounds, false, rules.options.winLoseSounds);
    steps.flag(store, sections::Options, keys::Music, true, rules.options.music);
    steps.flag(store, sections::Options, keys::RandomizeTracks, true,
               rules.options.randomizeTracks);
    steps([&] {
        // The stored text is relative to the program folder and is resolved to a full path here;
        // writeGameOptions turns it back into "\Sounds\" plus the file name.
        rules.options.musicFile = folder.resolveStored(
            store.getSetting(sections::Options, keys::MusicFile, "\\Sounds\\Echoes.mid"));
    });
    // Any 32-bit value is accepted, so MusicVolume is never noted as out of range; only a missing
    // key gives 0.
    steps.ranged(store, sections::Options, keys::MusicVolume, 0,
                 std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                 rules.options.musicVolume);
    steps.flag(store, sections::Options, keys::MusicPause, true, rules.options.musicPause);
    steps.ranged(store, sections::Options, keys::DeckBack, 6, 1, 6, rules.options.deckBack);
    steps.flag(store, sections::Options, keys::ToughHands, false, rules.options.toughHands);
    steps([&] {
        rules.options.shufflePointText =
            store.getSetting(sections::Options, keys::ShufflePointText, "1/3 Cards Remaining");
    });
    steps.flag(store, sections::Options, keys::ShowHandTotals, true, rules.options.showHandTotals);
    steps.flag(store, sections::Options, keys::LetItRide, false, rules.options.letItRide);
}

bool writeGameOptions(const Settings& rules, const IniFile& store) {
    // Only the file name is kept, so a music file from another folder is stored as if it lay in
    // Sounds.
    const std::string musicFile = rules.options.musicFile.empty()
                                      ? std::string()
                                      : "\\Sounds\\" + rules.options.musicFile.filename().string();
    // Booleans go out as 1 or 0 through flag and the deal speed as its text, so the section reads
    // back through the same steps.
    return store.saveSettings(sections::Options,
                              {
                                  {keys::NumDecks, rules.options.decks},
                                  {keys::NumPlayers, rules.options.players},
                                  {keys::DeckBack, rules.options.deckBack},
                                  {keys::DealSpeed, dealSpeedText(rules.options.dealSpeed)},
                                  {keys::TableMin, rules.options.tableMin},
                                  {keys::TableMax, rules.options.tableMax},
                                  {keys::BetIncrement, rules.options.betIncrement},
                                  {keys::Sounds, flag(rules.options.sounds)},
                                  {keys::WinLoseSounds, flag(rules.options.winLoseSounds)},
                                  {keys::UseWizard, flag(rules.selections.agentEnabled)},
                                  {keys::ToughHands, flag(rules.options.toughHands)},
                                  {keys::ShowHandTotals, flag(rules.options.showHandTotals)},
                                  {keys::ShufflePointText, rules.options.shufflePointText},
                                  {keys::Music, flag(rules.options.music)},
                                  {keys::MusicFile, musicFile},
                                  {keys::MusicPause, flag(rules.options.musicPause)},
                                  {keys::RandomizeTracks, flag(rules.options.randomizeTracks)},
                                  {keys::MusicVolume, rules.options.musicVolume},
                                  {keys::LetItRide, flag(rules.options.letItRide)},
                              });
}

// Nothing else of the records is touched, so house rules and other selections stay as `to` had
// them.
void copyGameOptions(const Settings& from, Settings& to) {
    to.selections.gameOptionsFile = from.selections.gameOptionsFile;
    to.options = from.options;
}

// Empty or "None" gives an empty path; otherwise "\Sounds\<track>.mid" is resolved, and when that
// yields nothing the path is built from the Sounds folder directly, e.g. "Echoes" gives
// sounds()/"Echoes.mid".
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
    // The cast drops the fraction toward zero: "12.9" gives 12 and "-0.5" gives 0.
    return static_cast<std::int32_t>(value);
}

// Checks run in enum order and the first failure wins; e.g. "10", "5000", "0" gives
// MaximumOverLimit, not BetIncrementOutOfRange, and an empty maximum box reads 0 and gives
// NoTableMaximum.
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
    // Each message is a string literal, so the returned view never dangles; None and any value
    // outside the enumerators give an empty view.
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
