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
    felt_.setSideBetAmounts(dollars(SideBetStake));
    rebuildRack();
    felt_.UpdateCurrentBalance(TableMoney);
}

void TableEngine::increaseSideBet() {
    const Command command(*this);
    if (!gameActive() || handInPlay()) {
        return;
    }
    clearFinishedRound();
    if (rules_.sideBet == SideBetRule::SuperSevens) {
        if (SideBetStake == 1) {
            return;
        }
        if (TableMoney < 1) {
            prompts_.ShowMessage(NoMoneyForSideBet, "", false);
            return;
        }
        publish(event::ChipsMoved{});
        SideBetStake = 1;
        TableMoney -= 1;
    } else if (rules_.sideBet == SideBetRule::OverUnder) {
        overUnderMarkVisible_ = true;
        felt_.setOverUnderMark(true, overUnderChoice_);
        // The step never exceeds the bet.
        const std::int32_t step = CurrentBet > 0 && CurrentBet < options_.betIncrement
                                      ? CurrentBet
                                      : std::int32_t{options_.betIncrement};
        if (BetCommitted && CurrentBet < SideBetStake + step) {
            prompts_.ShowMessage("Your side bet can't be greater than your regular bet.", "",
                                 false);
            if (SideBetStake == 0) {
                overUnderMarkVisible_ = false;
                felt_.setOverUnderMark(false, overUnderChoice_);
            }
            return;
        }
        if (TableMoney < step) {
            prompts_.ShowMessage(NoMoneyForSideBet, "", false);
            return;
        }
        SideBetStake += step;
        TableMoney -= step;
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
        if (SideBetStake == 0) {
            return;
        }
        publish(event::ChipsMoved{});
        SideBetStake = 0;
        TableMoney += 1;
    } else if (rules_.sideBet == SideBetRule::OverUnder) {
        if (SideBetStake - options_.betIncrement < 0) {
            SideBetStake = 0;
        } else {
            SideBetStake -= options_.betIncrement;
            TableMoney += options_.betIncrement;
            publish(event::ChipsMoved{});
        }
        overUnderMarkVisible_ = SideBetStake != 0;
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
    TableMoney += SideBetStake;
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
        TableMoney += prize;
        felt_.setSuperSevensAmount(dollars(prize));
        SideBetAmount = prize;
        lights_.superSevensWon = true;
        felt_.setSideBetLights(lights_);
        publish(event::ChipsMoved{});
        settleSideBet(true, prize, sevensPaidOnTwoCards_ ? prize : prize - SideBetStake);
    };
    if (hand.Count() == 2) {
        if (sevensPaidOnTwoCards_) {
            return;
        }
        const Card& first = *hand.Item(1);
        const Card& second = *hand.Item(2);
        if (first.Value != 7) {
            return;
        }
        if (second.Value != 7) {
            win(3);
        } else {
            win(first.Suit == second.Suit ? 100 : 50);
        }
        sevensPaidOnTwoCards_ = true;
    } else if (hand.Count() == 3) {
        // Three sevens are the player's first three cards: a split hand's cards are not.
        if (sevensSettledOnThreeCards_ || PlayerHands.Count() != 1) {
            return;
        }
        sevensSettledOnThreeCards_ = true;
        const Card& a = *hand.Item(1);
        const Card& b = *hand.Item(2);
        const Card& c = *hand.Item(3);
        if (a.Value != 7 || b.Value != 7 || c.Value != 7) {
            SideBetStake = 0;
            return;
        }
        const bool sameSuit = a.Suit == b.Suit && b.Suit == c.Suit;
        win(sameSuit ? 5000 : 500);
        prompts_.ShowMessage(sameSuit ? "$5000 Super Sevens Winner!" : "$500 Super Sevens Winner!",
                             "Announce", false);
        SideBetStake = 0;
    }
}

void TableEngine::settleOverUnder() {
    if (overUnderSettled_ || overUnderTotal_ == 0) {
        return;
    }
    overUnderSettled_ = true;
    const int total = overUnderTotal_;
    const bool won = overUnderChoice_ == OverUnder::Over ? total >= 14 : total <= 12;
    SideBetAmount = SideBetStake;
    if (won) {
        lights_.overUnderWon = true;
        TableMoney += 2 * SideBetStake;
        publish(event::ChipsMoved{});
    } else {
        lights_.overUnderLost = true;
    }
    settleSideBet(won, won ? SideBetStake : 0, won ? SideBetStake : -SideBetStake);
    felt_.setSideBetLights(lights_);
    felt_.setSideBetAmounts(dollars(SideBetStake));
    prompts_.pause(options_.resultPause);
}

// The stake left the table money when it was placed, but not the bank: the bank takes the
// side bet's whole result as it settles.
void TableEngine::settleSideBet(bool won, std::int32_t prize, std::int32_t netToBank) {
    StoredBalance += netToBank;
    publish(event::SideBetSettled{roundSideBet_, won, prize, SideBetAmount, balances()});
    moneyMoved();
}

void TableEngine::settleSideBets() {
    guarded(fault_tag::SettleSideBets, [&] {
        lights_ = {};
        felt_.setSideBetLights(lights_);
        Hand* first = PlayerHands.Item(1);
        if (first && SideBetStake != 0) {
            if (roundSideBet_ == SideBetRule::SuperSevens) {
                settleSuperSevens(*first);
            } else if (roundSideBet_ == SideBetRule::OverUnder) {
                settleOverUnder();
            }
        }
        rebuildRack();
        felt_.UpdateCurrentBalance(TableMoney);
    });
}

} // namespace brelvan::table
