#pragma once

#include "core/players/player_record.h"

#include <cstdint>
#include <functional>
#include <string>

namespace brelvan::players {

// What the table stood at when the bank window opened.
struct BankOpening {
    std::string player;
    std::int32_t stake = 0;
    std::int32_t tableMoney = 0;
};

// What the bank window holds as the player closes it.
struct BankAtClose {
    bool hasCurrentPlayer = false;
    std::string selectedPlayer;
    // Whether the player of the opening is still in the list.
    bool openingPlayerListed = false;
    bool handInProgress = false;
    bool statisticsReset = false;
    std::int32_t tableMoney = 0;
};

// What closing the bank window does.
enum class BankClosing {
    AskForPlayer,       // no current player: the window asks whether to choose one first
    RefusePlayerChange, // another player was chosen while a hand is on the table: stay open
    KeepGame,           // the same player with the same stake and money: the game goes on
    NewGame,            // anything else changed: the table starts a new game
};

// The current player's stored stake is read only when the decision needs it; a stake of 0
// (none, or a file that could not be read) counts as the stake of a reset player.
BankClosing decideBankClosing(const BankOpening& opening, const BankAtClose& now,
                              const std::function<std::int32_t()>& storedStake);

} // namespace brelvan::players
