#include "core/players/statistics_recorder.h"

namespace brelvan::players {

namespace {

int resultCode(table::event::HandResult result) {
    using table::event::HandResult;
    switch (result) {
    case HandResult::Win:
        return result::Win;
    case HandResult::Loss:
        return result::Loss;
    case HandResult::Push:
        return result::Push;
    case HandResult::Blackjack:
        return result::BlackJack;
    case HandResult::Surrender:
        return result::Surrender;
    }
    return result::None;
}

int resultCode(const table::event::SideBetSettled& settled) {
    if (settled.bet == SideBetRule::SuperSevens) {
        return settled.won ? result::SuperSevensWin : result::SuperSevensLoss;
    }
    return settled.won ? result::OverUnderWin : result::OverUnderLoss;
}

} // namespace

void StatisticsRecorder::onRoundEvent(const table::RoundEvent& event) {
    namespace e = table::event;
    if (const auto* settled = std::get_if<e::HandSettled>(&event)) {
        statistics_.UpdatePlayerStats(resultCode(settled->result), false);
    } else if (const auto* side = std::get_if<e::SideBetSettled>(&event)) {
        statistics_.UpdatePlayerStats(resultCode(*side), false);
    } else if (std::holds_alternative<e::HandOpened>(event)) {
        statistics_.UpdatePlayerStats(result::None, true);
    } else if (std::holds_alternative<e::BalancesChanged>(event) ||
               std::holds_alternative<e::RoundOver>(event)) {
        // A round's end stores the balances too: the bet left on the spot for the next round
        // is the player's again, so the file holds all the player's money between rounds.
        statistics_.UpdatePlayerStats(result::BalancesOnly, false);
    } else if (std::holds_alternative<e::BetWithdrawn>(event)) {
        statistics_.UpdatePlayerStats(result::None, false);
    }
}

} // namespace brelvan::players
