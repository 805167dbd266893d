#pragma once

#include "core/settings/ini_file.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brelvan::players {

// Everything a player's ".GAM" file holds, in its section "Gambler".
struct PlayerRecord {
    std::string name;
    std::int32_t currentBalance = 0;
    std::int32_t currentStake = 0;
    std::int32_t balanceHigh = 0;
    std::int32_t balanceLow = 0;
    std::int32_t hands = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t pushes = 0;
    std::int32_t blackJacks = 0;
    std::int32_t surrenders = 0;
    std::int32_t ouWins = 0;
    std::int32_t ouLosses = 0;
    std::int32_t s7Wins = 0;
    std::int32_t s7Losses = 0;
    std::int32_t ouWinAmount = 0;
    std::int32_t ouLossAmount = 0;
    std::int32_t s7WinAmount = 0;
    std::int32_t s7LossAmount = 0;

    // The hands that count: every hand ends as a win, a loss or a push.
    std::int32_t settledHands() const { return wins + losses + pushes; }
};

inline constexpr const char* PlayerSection = "Gambler";

// A bank never holds more than this; a larger amount in a file is damaged.
inline constexpr std::int32_t MaxAmount = 1'000'000'000;
// Counts stay far enough below the 32-bit range that their sum still fits.
inline constexpr std::int32_t MaxCount = 500'000'000;

// Reads the file; a missing file or key reads as 0 and a missing name as empty. Values that
// are not whole numbers, or are out of range, are told in one message that names the file and
// each such key (once per file in a run), and nothing is read: the file is left for the user
// to mend.
std::optional<PlayerRecord> readPlayerRecord(const settings::IniFile& file);

// The statistics and balances, in the order the recording writes them, in one write: the
// file holds either all of them or its previous contents. False when nothing was written.
bool writeStatistics(const settings::IniFile& file, const PlayerRecord& record);

// A new player: its name, and balance, high and low all at the opening balance, in one write.
bool writeNewPlayer(const settings::IniFile& file, const std::string& name, std::int32_t balance,
                    std::int32_t stake);

// A player starts again: balance 1000, stake 100, every count 0.
bool writeResetPlayer(const settings::IniFile& file, const std::string& name);

// What a reset player holds.
inline constexpr std::int32_t ResetBalance = 1000;
inline constexpr std::int32_t ResetStake = 100;

} // namespace brelvan::players
