/*
 * Keeps a player's statistics in memory between stores. The first record after a store reads the
 * player's file into pending_, and each record adds its result and the table's money to it. store
 * writes pending_ back in one write and empties it, so the next record reads the file afresh.
 * Side-bet results also add their amount to a running total capped at MaxAmount. With the Debug
 * option on, a stake of 0 about to be kept shows every stored value in a warning box.
 */
#include "core/players/player_file_statistics.h"

#include "core/players/player_record.h"

#include <algorithm>

namespace brelvan::players {

namespace {

// Each result raises only its own count, and the four side-bet results also add the amount. The
// amount is clamped to 0..MaxAmount first, so the sum of two values of at most 1e9 still fits in
// 32 bits: 999,999,000 plus 5,000 is capped at 1,000,000,000.
void applyResult(PlayerRecord& r, Result result, std::int32_t sideBetAmount) {
    auto addAmount = [sideBetAmount](std::int32_t& total) {
        total = std::min(MaxAmount, total + std::clamp(sideBetAmount, 0, MaxAmount));
    };
    switch (result) {
    case Result::Win:
        ++r.wins;
        break;
    case Result::Loss:
        ++r.losses;
        break;
    case Result::Push:
        ++r.pushes;
        break;
    case Result::BlackJack:
        ++r.blackJacks;
        break;
    case Result::Surrender:
        ++r.surrenders;
        break;
    case Result::OverUnderWin:
        ++r.ouWins;
        addAmount(r.ouWinAmount);
        break;
    case Result::OverUnderLoss:
        ++r.ouLosses;
        addAmount(r.ouLossAmount);
        break;
    case Result::SuperSevensWin:
        ++r.s7Wins;
        addAmount(r.s7WinAmount);
        break;
    case Result::SuperSevensLoss:
        ++r.s7Losses;
        addAmount(r.s7LossAmount);
        break;
    case Result::None:
    case Result::BalancesOnly:
        break;
    }
}

} // namespace

std::string debugValuesText(std::int32_t stake, std::int32_t balance, std::int32_t high,
                            std::int32_t low, std::int32_t hands, std::int32_t wins,
                            std::int32_t losses, std::int32_t pushes, std::int32_t blackJacks,
                            std::int32_t surrenders) {
    const std::pair<const char*, std::int32_t> lines[] = {
        {"CurrentStake=", stake},     {"CurrentBalance= ", balance},
        {"BalanceHigh= ", high},      {"BalanceLow= ", low},
        {"Hands= ", hands},           {"Wins= ", wins},
        {"Losses= ", losses},         {"Pushes= ", pushes},
        {"BlackJacks= ", blackJacks}, {"Surrenders= ", surrenders},
    };
    std::string text;
    // Lines are joined by a newline, with none after the last one.
    for (const auto& [label, value] : lines) {
        if (!text.empty()) {
            text += "\n";
        }
        text += label + std::to_string(value);
    }
    return text;
}

PlayerFileStatistics::PlayerFileStatistics(Dependencies dependencies)
    : deps_(std::move(dependencies)) {}

void PlayerFileStatistics::record(Result result, bool countHand, const TableMoney& money) {
    if (!deps_.player) {
        return;
    }
    // A damaged file has been told of and is left as it is: the result is not recorded.
    if (!pending_) {
        // A damaged file leaves pending_ empty, so each later record reads the file again.
        pending_ = readPlayerRecord(*deps_.player);
        if (!pending_) {
            return;
        }
    }
    PlayerRecord& r = *pending_;
    if (countHand) {
        ++r.hands;
    }
    applyResult(r, result, money.sideBetAmount);

    r.currentBalance = money.balance;
    r.currentStake = money.stake;
    // High and low only widen, so they hold the extremes of the values read and of every balance
    // recorded since.
    r.balanceHigh = std::max(r.balanceHigh, r.currentBalance);
    r.balanceLow = std::min(r.balanceLow, r.currentBalance);
    r.hands = r.settledHands();

    if (deps_.rules.selections.debug && r.currentStake == 0 && deps_.warn) {
        deps_.warn(debugValuesText(r.currentStake, r.currentBalance, r.balanceHigh, r.balanceLow,
                                   r.hands, r.wins, r.losses, r.pushes, r.blackJacks, r.surrenders),
                   "Yikes!");
    }
}

void PlayerFileStatistics::store() {
    if (pending_ && deps_.player) {
        // A write that fails is told by the store, once for the file.
        writeStatistics(*deps_.player, *pending_);
    }
    // Emptied even when nothing was written, so what was kept for a player no longer bound is
    // dropped.
    pending_.reset();
}

} // namespace brelvan::players
