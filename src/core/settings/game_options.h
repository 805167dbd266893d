#pragma once

#include "core/settings/ini_file.h"
#include "core/settings/program_folder.h"
#include "core/settings/setting_steps.h"
#include "core/settings/settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brelvan::settings {

// The largest table limit a file may set: a bet, doubled and split to four hands and paid 3 to
// 2, stays far inside 32 bits.
inline constexpr int MaxTableLimit = 1'000'000;
// The game-options window offers a table maximum up to this.
inline constexpr int WindowTableMaxLimit = 1000;

// What the game-options window's lists offer.
inline constexpr std::array<std::string_view, 5> DeckChoices = {"1", "2", "4", "6", "8"};
inline constexpr std::array<std::string_view, 3> DealSpeedChoices = {"Slow", "Normal", "Fast"};
inline constexpr std::array<std::string_view, 7> ShufflePointChoices = {
    "After Every Round",   "1/2 Cards Remaining", "1/3 Cards Remaining", "1/4 Cards Remaining",
    "1/6 Cards Remaining", "1/8 Cards Remaining", "0 Cards Remaining"};

// Reads the game options of `store` (section "Options") into `rules`, each with its default
// when missing; values out of range are noted in `steps` and give the default.
// `tableMaxDefault` is the table maximum of a file that names none.
void readGameOptions(Settings& rules, const IniFile& store, const ProgramFolder& folder,
                     SettingSteps& steps, std::int32_t tableMaxDefault = DefaultTableMax);

// Writes the game options to `store` in one write, in the order the files keep them. The music
// file is stored below the Sounds folder ("\Sounds\Echoes.mid"), or empty for none.
bool writeGameOptions(const Settings& rules, const IniFile& store);

// Copies the game options, the choice of game-options file and the pauses of the deal speed
// from one record to another: what the game-options window changes, and what its Cancel puts
// back.
void copyGameOptions(const Settings& from, Settings& to);

// The music file of a track of the Sounds folder, by its base name; "None" is no file.
std::filesystem::path musicFileOfTrack(const ProgramFolder& folder, const std::string& track);

// Why the game-options window refuses its OK, in the order it checks.
enum class GameOptionsProblem {
    None,
    NoTableMinimum,
    NoTableMaximum,
    MaximumBelowMinimum,
    MaximumOverLimit,
    BetIncrementOutOfRange,
};

// The three amounts as the window's boxes hold them; a box's number is read from the start of
// its text, and a text that starts with no number reads as 0.
struct TableLimitTexts {
    std::string tableMin;
    std::string tableMax;
    std::string betIncrement;
};

GameOptionsProblem checkGameOptions(const TableLimitTexts& limits);
std::string_view gameOptionsMessage(GameOptionsProblem problem);
std::int32_t limitValue(std::string_view boxText);

} // namespace brelvan::settings
