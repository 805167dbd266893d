#pragma once

#include "core/model/hand.h"
#include "core/rules/house_rules.h"

namespace brelvan::table {

// How a round is settled, as plain functions of the hands and the house rules. The rules on
// the player's plays are in core/rules/play_rules.h, the dealer's in core/rules/dealer_rules.h.

// Two cards: an Ace and a card of value 10, in either order.
bool isBlackjack(const Hand& hand);

// How a finished player hand ends against the dealer's final hand.
enum class Settlement {
    // Over 21: the stake is lost.
    Bust,
    // Over 21 against a dealer blackjack found after the deal: only the first bet is lost.
    BustAgainstLateBlackjack,
    DealerBusts,
    DealerWins,
    // Below a dealer blackjack found after the deal: only the first bet is lost.
    BelowLateBlackjack,
    // A 21 of several cards against a dealer blackjack found after the deal: the dealer wins,
    // and only the first bet is lost.
    TwentyOneAgainstLateBlackjack,
    Push,
    PlayerWins,
};

struct HandSettlement {
    Settlement kind;
    // A win paid 3 to 2.
    bool paysBlackjack = false;

    bool operator==(const HandSettlement&) const = default;
};

// `playerBlackjack` is a 21 on the only hand's first two cards; a dealer blackjack reaching
// this point was not found by a peek at the deal.
HandSettlement settleHand(const HouseRules& rules, int playerTotal, bool playerBlackjack,
                          int dealerTotal, bool dealerBlackjack);

} // namespace brelvan::table
