/*
 * Turns each round event into one record in the player's statistics. Settled hands and side bets
 * carry their result, a newly dealt hand is flagged as such, and balance changes, round ends and
 * withdrawn bets carry money only. The pause flag drops every event except a save request.
 */
#include "core/players/statistics_recorder.h"

namespace brelvan::players {

namespace {

// Maps the table's hand outcome onto the statistics' result; a value outside the listed cases
// records as None.
Result handResult(table::event::HandResult result) {
    using table::event::HandResult;
    switch (result) {
    case HandResult::Win:
        return Result::Win;
    case HandResult::Loss:
        return Result::Loss;
    case HandResult::Push:
        return Result::Push;
    case HandResult::Blackjack:
        return Result::BlackJack;
    case HandResult::Surrender:
        return Result::Surrender;
    }
    return Result::None;
}

// Any side bet other than Super Sevens is counted as Over/Under.
Result sideBetResult(const table::event::SideBetSettled& settled) {
    if (settled.bet == SideBetRule::SuperSevens) {
        return settled.won ? Result::SuperSevensWin : Result::SuperSevensLoss;
    }
    return settled.won ? Result::OverUnderWin : Result::OverUnderLoss;
}

// Bank and stake come from the event; the side-bet amount stays 0 except for a settled side bet.
TableMoney moneyOf(const table::event::Balances& balances, std::int32_t sideBetAmount = 0) {
    return {balances.bank, balances.stake, sideBetAmount};
}

} // namespace

void StatisticsRecorder::onRoundEvent(const table::RoundEvent& event) {
    namespace e = table::event;
    // Checked before the pause, so that a save due while paused still stores what was recorded
    // before the pause began.
    if (std::holds_alternative<e::SaveDue>(event)) {
        statistics_.store();
        return;
    }
    if (paused_) {
        return;
    }
    if (const auto* settled = std::get_if<e::HandSettled>(&event)) {
        statistics_.record(handResult(settled->result), false, moneyOf(settled->balances));
    } else if (const auto* side = std::get_if<e::SideBetSettled>(&event)) {
        statistics_.record(sideBetResult(*side), false, moneyOf(side->balances, side->amount));
    } else if (const auto* opened = std::get_if<e::HandOpened>(&event)) {
        // The true flag marks a newly dealt hand, which has no result yet.
        statistics_.record(Result::None, true, moneyOf(opened->balances));
    } else if (const auto* changed = std::get_if<e::BalancesChanged>(&event)) {
        statistics_.record(Result::BalancesOnly, false, moneyOf(changed->balances));
    } else if (const auto* over = std::get_if<e::RoundOver>(&event)) {
        // A round's end stores the balances too: the bet left on the spot for the next round
        // is the player's again, so the file holds all the player's money between rounds.
        statistics_.record(Result::BalancesOnly, false, moneyOf(over->balances));
    } else if (const auto* withdrawn = std::get_if<e::BetWithdrawn>(&event)) {
        // A withdrawn bet records with result None, not the BalancesOnly that other money moves
        // use.
        statistics_.record(Result::None, false, moneyOf(withdrawn->balances));
    }
}

} // namespace brelvan::players
