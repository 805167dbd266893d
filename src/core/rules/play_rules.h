#pragma once

#include "core/rules/house_rules.h"

#include <algorithm>

namespace brelvan {

// The house's rules on the player's plays, written once for the table, the play checker, the
// drills and the analysis. Cards are named by their blackjack value, the Ace 1.

// What the rules look at in the hand a play is asked for.
struct HandFacts {
    int cardCount = 0;
    // Every Ace counted 1.
    int hardTotal = 0;
    // A hand holding an Ace is soft for doubling, whatever its total.
    bool holdsAce = false;
    // The first two cards' values; 0 for a card the hand does not have.
    int firstValue = 0;
    int secondValue = 0;
    // The first two cards are of one rank: a Ten and a King are not.
    bool sameRank = false;
    // The round's hands; in a round of more than one, every hand was made by a split.
    int handCount = 1;

    constexpr bool madeBySplit() const { return handCount > 1; }
};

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

// The house's rules on doubling down, apart from split Aces, which take one card and no more
// unless the house allows drawing to them.
struct DoublingRules {
    DoublingRule onTotals = DoublingRule::AnyTotal;
    bool afterSplit = false;
    bool softHands = false;
    bool anyNumberOfCards = false;
};

constexpr DoublingRules doublingRules(const HouseRules& rules) {
    return {.onTotals = rules.doubleOn,
            .afterSplit = rules.doubleAfterSplit,
            .softHands = rules.doubleSoft,
            .anyNumberOfCards = rules.doubleAnyNumberOfCards};
}

// Every refusal below is in the order the table checks, so that the first rule broken is the
// one told.

constexpr Refusal doublingRefusal(const DoublingRules& rules, const HandFacts& hand) {
    const int total = hand.hardTotal;
    if (rules.onTotals == DoublingRule::NineTenOrEleven && (total < 9 || total > 11)) {
        return Refusal::DoubleOnlyOnNineTenOrEleven;
    }
    if (rules.onTotals == DoublingRule::TenOrEleven && total != 10 && total != 11) {
        return Refusal::DoubleOnlyOnTenOrEleven;
    }
    if (!rules.anyNumberOfCards && hand.cardCount > 2) {
        return Refusal::DoubleOnlyOnFirstTwoCards;
    }
    if (!rules.afterSplit && hand.madeBySplit()) {
        return Refusal::NoDoubleAfterSplit;
    }
    if (!rules.softHands && hand.holdsAce) {
        return Refusal::NoDoubleOnSoftHands;
    }
    return Refusal::None;
}

// A hand made by splitting Aces, where the house deals one card and no more.
constexpr bool isSplitAceHand(const HouseRules& rules, const HandFacts& hand) {
    return !rules.drawToSplitAces && hand.madeBySplit() && hand.cardCount >= 2 &&
           hand.firstValue == 1;
}

constexpr Refusal doubleDownRefusal(const HouseRules& rules, const HandFacts& hand) {
    if (const Refusal refusal = doublingRefusal(doublingRules(rules), hand);
        refusal != Refusal::None) {
        return refusal;
    }
    return isSplitAceHand(rules, hand) ? Refusal::NoDoubleOnSplitAces : Refusal::None;
}

// The most hands a round reaches by splitting: one more than the splits the house allows.
constexpr int mostHands(int maxSplits) {
    return maxSplits + 1;
}

// Splitting, up to the money check, which comes before the check on resplitting Aces.
constexpr Refusal splitRefusal(const HouseRules& rules, const HandFacts& hand) {
    if (hand.handCount >= mostHands(rules.maxSplits)) {
        return Refusal::SplitLimitReached;
    }
    if (hand.cardCount > 2) {
        return Refusal::SplitAfterDrawing;
    }
    if (hand.cardCount < 2) {
        return Refusal::SplitOnlyPairs;
    }
    if (rules.splitBy == SplitRule::SameRank && !hand.sameRank) {
        return Refusal::SplitOnlyPairs;
    }
    if (rules.splitBy == SplitRule::SameValue && hand.firstValue != hand.secondValue) {
        return Refusal::SplitOnlySameValue;
    }
    return Refusal::None;
}

// A hand made by a split splits Aces again only when the house allows it.
constexpr Refusal resplitRefusal(const HouseRules& rules, const HandFacts& hand) {
    if (!rules.resplitAces && hand.madeBySplit() && hand.firstValue == 1) {
        return Refusal::NoResplittingAces;
    }
    return Refusal::None;
}

// Asked of the round's first hand. The card rule is told over the house rule when both apply.
constexpr Refusal surrenderRefusal(const HouseRules& rules, const HandFacts& firstHand) {
    if (firstHand.madeBySplit() || firstHand.cardCount > 2) {
        return Refusal::SurrenderOnlyOnFirstTwoCards;
    }
    if (rules.surrender == SurrenderRule::Never) {
        return Refusal::NoSurrender;
    }
    return Refusal::None;
}

// How many hands a round may reach by splitting a pair of this value, at most `limit`.
// Aces are split once unless the house allows both resplitting them and drawing to them: a
// hand made by a split splits Aces again only when resplitting is allowed (resplitRefusal), and
// with one card to each split Ace the table plays the dealer's hand straight after the second
// Ace's card.
constexpr int handsFromPair(int limit, int pairValue, bool resplitAces, bool drawToSplitAces) {
    if (pairValue == 1 && !(resplitAces && drawToSplitAces)) {
        return std::min(limit, 2);
    }
    return limit;
}

} // namespace brelvan
