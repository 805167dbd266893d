// The side bets: Super Sevens on sevens among the first cards, and Over/Under 13 on the
// first two cards.

#include "core/table/table_engine.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

namespace brelvan::table {

namespace {

std::string dollars(std::int32_t amount) {
    return "$" + std::to_string(amount);
}

const std::string NoMoneyForSideBet = "Sorry, you don't have enough money for a side bet.";

} // namespace

void TableEngine::refreshSideBetLabels() {
    felt_.setSideBetAmounts(dollars(sideBetStake_));
    rebuildRack();
    felt_.updateCurrentBalance(tableMoney_);
}

void TableEngine::increaseSideBet() {
    const Command command(*this);
    if (!gameActive() || handInPlay()) {
        return;
    }
    clearFinishedRound();
    if (rules_.sideBet == SideBetRule::SuperSevens) {
        if (sideBetStake_ == 1) {
            return;
        }
        if (tableMoney_ < 1) {
            prompts_.showMessage(NoMoneyForSideBet, "", false);
            return;
        }
        publish(event::ChipsMoved{});
        sideBetStake_ = 1;
        tableMoney_ -= 1;
    } else if (rules_.sideBet == SideBetRule::OverUnder) {
        overUnderMarkVisible_ = true;
        felt_.setOverUnderMark(true, overUnderChoice_);
        // The step never exceeds the bet.
        const std::int32_t step = currentBet_ > 0 && currentBet_ < options_.betIncrement
                                      ? currentBet_
                                      : std::int32_t{options_.betIncrement};
        if (betCommitted_ && currentBet_ < sideBetStake_ + step) {
            prompts_.showMessage("Your side bet can't be greater than your regular bet.", "",
                                 false);
            if (sideBetStake_ == 0) {
                overUnderMarkVisible_ = false;
                felt_.setOverUnderMark(false, overUnderChoice_);
            }
            return;
        }
        if (tableMoney_ < step) {
            prompts_.showMessage(NoMoneyForSideBet, "", false);
            return;
        }
        sideBetStake_ += step;
        tableMoney_ -= step;
        publish(event::ChipsMoved{});
    } else {
        return;
    }
    refreshSideBetLabels();
}

void TableEngine::decreaseSideBet() {
    const Command command(*this);
    if (!gameActive() || handInPlay()) {
        return;
    }
    clearFinishedRound();
    if (rules_.sideBet == SideBetRule::SuperSevens) {
        if (sideBetStake_ == 0) {
            return;
        }
        publish(event::ChipsMoved{});
        sideBetStake_ = 0;
        tableMoney_ += 1;
    } else if (rules_.sideBet == SideBetRule::OverUnder) {
        if (sideBetStake_ - options_.betIncrement < 0) {
            sideBetStake_ = 0;
        } else {
            sideBetStake_ -= options_.betIncrement;
            tableMoney_ += options_.betIncrement;
            publish(event::ChipsMoved{});
        }
        overUnderMarkVisible_ = sideBetStake_ != 0;
        felt_.setOverUnderMark(overUnderMarkVisible_, overUnderChoice_);
    } else {
        return;
    }
    refreshSideBetLabels();
}

// A stake placed before the deal goes back to the table money instead of being lost unplayed.
// A round under way settles its side bet under the rule it was dealt with.
void TableEngine::sideBetRuleChanged() {
    const Command command(*this);
    if (handInPlay()) {
        return;
    }
    tableMoney_ += sideBetStake_;
    clearSideBets();
    refreshSideBetLabels();
}

void TableEngine::chooseOverUnder(OverUnder choice) {
    const Command command(*this);
    // The choice is fixed once the cards are dealt.
    if (rules_.sideBet != SideBetRule::OverUnder || handInPlay()) {
        return;
    }
    overUnderChoice_ = choice;
    overUnderMarkVisible_ = true;
    felt_.setOverUnderMark(true, choice);
}

void TableEngine::settleSuperSevens(Hand& hand) {
    // The prize is added without returning the stake. The bank gives the stake once, with the
    // first prize; a first card other than a seven lost it at the deal.
    auto win = [&](std::int32_t prize) {
        tableMoney_ += prize;
        felt_.setSuperSevensAmount(dollars(prize));
        sideBetAmount_ = prize;
        lights_.superSevensWon = true;
        felt_.setSideBetLights(lights_);
        publish(event::ChipsMoved{});
        settleSideBet(true, prize, sevensPaidOnTwoCards_ ? prize : prize - sideBetStake_);
    };
    if (hand.count() == 2) {
        if (sevensPaidOnTwoCards_) {
            return;
        }
        const Card& first = *hand.item(1);
        const Card& second = *hand.item(2);
        if (first.value != 7) {
            return;
        }
        if (second.value != 7) {
            win(3);
        } else {
            win(first.suit == second.suit ? 100 : 50);
        }
        sevensPaidOnTwoCards_ = true;
    } else if (hand.count() == 3) {
        // Three sevens are the player's first three cards: a split hand's cards are not.
        if (sevensSettledOnThreeCards_ || playerHands_.count() != 1) {
            return;
        }
        sevensSettledOnThreeCards_ = true;
        const Card& a = *hand.item(1);
        const Card& b = *hand.item(2);
        const Card& c = *hand.item(3);
        if (a.value != 7 || b.value != 7 || c.value != 7) {
            sideBetStake_ = 0;
            return;
        }
        const bool sameSuit = a.suit == b.suit && b.suit == c.suit;
        win(sameSuit ? 5000 : 500);
        prompts_.showMessage(sameSuit ? "$5000 Super Sevens Winner!" : "$500 Super Sevens Winner!",
                             "Announce", false);
        sideBetStake_ = 0;
    }
}

void TableEngine::settleOverUnder() {
    if (overUnderSettled_ || overUnderTotal_ == 0) {
        return;
    }
    overUnderSettled_ = true;
    const int total = overUnderTotal_;
    const bool won = overUnderChoice_ == OverUnder::Over ? total >= 14 : total <= 12;
    sideBetAmount_ = sideBetStake_;
    if (won) {
        lights_.overUnderWon = true;
        tableMoney_ += 2 * sideBetStake_;
        publish(event::ChipsMoved{});
    } else {
        lights_.overUnderLost = true;
    }
    settleSideBet(won, won ? sideBetStake_ : 0, won ? sideBetStake_ : -sideBetStake_);
    felt_.setSideBetLights(lights_);
    felt_.setSideBetAmounts(dollars(sideBetStake_));
    prompts_.pause(options_.resultPause);
}

// The stake left the table money when it was placed, but not the bank: the bank takes the
// side bet's whole result as it settles.
void TableEngine::settleSideBet(bool won, std::int32_t prize, std::int32_t netToBank) {
    storedBalance_ += netToBank;
    publish(event::SideBetSettled{roundSideBet_, won, prize, sideBetAmount_, balances()});
    moneyMoved();
}

void TableEngine::settleSideBets() {
    guarded(fault_tag::SettleSideBets, [&] {
        lights_ = {};
        felt_.setSideBetLights(lights_);
        Hand* first = playerHands_.item(1);
        if (first && sideBetStake_ != 0) {
            if (roundSideBet_ == SideBetRule::SuperSevens) {
                settleSuperSevens(*first);
            } else if (roundSideBet_ == SideBetRule::OverUnder) {
                settleOverUnder();
            }
        }
        rebuildRack();
        felt_.updateCurrentBalance(tableMoney_);
    });
}

} // namespace brelvan::table
