#pragma once

#include "core/model/hand.h"
#include "core/rules/house_rules.h"

namespace brelvan::table {

// The rules of a round as plain functions of the hands and the house rules, shared by the
// engine, the play checker, the drills and the analysis.

// The dealer draws to 17, and hits a soft 17 only when the house says so.
bool dealerStands(const Hand& dealer, bool hitSoft17);

// Two cards: an Ace and a card of value 10, in either order.
bool isBlackjack(const Hand& hand);

// A hand made by splitting Aces, where the house deals one card and no more.
bool isSplitAceHand(const HouseRules& rules, const Hand& hand, int handCount);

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

// Why the house refuses a play; None when it allows it.
enum class Refusal {
    None,
    DoubleOnlyOnNineTenOrEleven,
    DoubleOnlyOnTenOrEleven,
    DoubleOnlyOnFirstTwoCards,
    NoDoubleAfterSplit,
    NoDoubleOnSoftHands,
    NoDoubleOnSplitAces,
    SplitLimitReached,
    SplitAfterDrawing,
    SplitOnlyPairs,
    SplitOnlySameValue,
    NoResplittingAces,
    NoSurrender,
    SurrenderOnlyOnFirstTwoCards,
};

// In the order the table checks them, so that the first rule broken is the one told.
Refusal doubleDownRefusal(const HouseRules& rules, const Hand& hand, int handCount);
// Splitting, up to the money check, which comes before the check on resplitting Aces.
Refusal splitRefusal(const HouseRules& rules, const Hand& hand, int handCount);
Refusal resplitRefusal(const HouseRules& rules, const Hand& hand, int handCount);
Refusal surrenderRefusal(const HouseRules& rules, const Hand& firstHand, int handCount);

} // namespace brelvan::table
