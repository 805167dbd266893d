/*
 * Decides what closing the bank window does. The checks run in order: no current player, then a
 * player change while a hand is in progress, then an unchanged game; anything else is a new game.
 */
#include "core/players/bank_closing.h"

namespace brelvan::players {

BankClosing decideBankClosing(const BankOpening& opening, const BankAtClose& now,
                              const std::function<std::int32_t()>& storedStake) {
    if (!now.hasCurrentPlayer) {
        return BankClosing::AskForPlayer;
    }
    if (now.handInProgress && now.selectedPlayer != opening.player && now.openingPlayerListed) {
        return BankClosing::RefusePlayerChange;
    }
    if (!now.statisticsReset && now.selectedPlayer == opening.player) {
        // The stored stake is read only here, when the same player is still selected and the
        // statistics were not reset.
        std::int32_t stake = storedStake();
        // A stored stake of 0 is compared as ResetStake.
        if (stake == 0) {
            stake = ResetStake;
        }
        if (stake == opening.stake && now.tableMoney == opening.tableMoney) {
            return BankClosing::KeepGame;
        }
    }
    return BankClosing::NewGame;
}

} // namespace brelvan::players
