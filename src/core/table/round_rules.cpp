#include "core/table/round_rules.h"

#include "core/rules/dealer_rules.h"

namespace brelvan::table {

bool dealerStands(const Hand& dealer, bool hitSoft17) {
    // A hand holding an Ace has a soft total, counting one Ace as 11.
    return brelvan::dealerStands(dealer.HardTotal(), dealer.SoftTotal() != 0, hitSoft17);
}

bool isBlackjack(const Hand& hand) {
    if (hand.Count() < 2) {
        return false;
    }
    const Card& first = *hand.Item(1);
    const Card& second = *hand.Item(2);
    return (first.Name == "Ace" && second.Value == 10) ||
           (second.Name == "Ace" && first.Value == 10);
}

bool isSplitAceHand(const HouseRules& rules, const Hand& hand, int handCount) {
    return !rules.drawToSplitAces && handCount >= 2 && hand.Count() >= 2 &&
           hand.Item(1)->Name == "Ace";
}

HandSettlement settleHand(const HouseRules& rules, int playerTotal, bool playerBlackjack,
                          int dealerTotal, bool dealerBlackjack) {
    if (playerTotal > 21) {
        return {dealerBlackjack ? Settlement::BustAgainstLateBlackjack : Settlement::Bust};
    }
    if (dealerTotal > 21) {
        return {Settlement::DealerBusts, playerBlackjack};
    }
    if (playerTotal < dealerTotal) {
        return {dealerBlackjack ? Settlement::BelowLateBlackjack : Settlement::DealerWins};
    }
    if (playerTotal > dealerTotal) {
        return {Settlement::PlayerWins, playerBlackjack};
    }
    if (playerTotal != 21) {
        return {rules.playerLosesTies ? Settlement::DealerWins : Settlement::Push};
    }
    // Both have 21.
    if (dealerBlackjack && !playerBlackjack) {
        return {Settlement::TwentyOneAgainstLateBlackjack};
    }
    if (dealerBlackjack && !rules.blackjackAutoWin) {
        return {Settlement::Push};
    }
    if (dealerBlackjack || playerBlackjack) {
        return {Settlement::PlayerWins, true};
    }
    return {Settlement::Push};
}

Refusal doubleDownRefusal(const HouseRules& rules, const Hand& hand, int handCount) {
    const int total = hand.HardTotal();
    if (rules.doubleOn == DoublingRule::NineTenOrEleven && (total < 9 || total > 11)) {
        return Refusal::DoubleOnlyOnNineTenOrEleven;
    }
    if (rules.doubleOn == DoublingRule::TenOrEleven && total != 10 && total != 11) {
        return Refusal::DoubleOnlyOnTenOrEleven;
    }
    if (!rules.doubleAnyNumberOfCards && hand.Count() >= 3) {
        return Refusal::DoubleOnlyOnFirstTwoCards;
    }
    if (!rules.doubleAfterSplit && handCount >= 2) {
        return Refusal::NoDoubleAfterSplit;
    }
    if (!rules.doubleSoft && hand.SoftTotal() != 0) {
        return Refusal::NoDoubleOnSoftHands;
    }
    if (isSplitAceHand(rules, hand, handCount)) {
        return Refusal::NoDoubleOnSplitAces;
    }
    return Refusal::None;
}

Refusal splitRefusal(const HouseRules& rules, const Hand& hand, int handCount) {
    if (rules.maxSplits < handCount) {
        return Refusal::SplitLimitReached;
    }
    if (hand.Count() > 2) {
        return Refusal::SplitAfterDrawing;
    }
    if (hand.Count() < 2) {
        return Refusal::SplitOnlyPairs;
    }
    const Card& first = *hand.Item(1);
    const Card& second = *hand.Item(2);
    if (rules.splitBy == SplitRule::SameRank && first.Name != second.Name) {
        return Refusal::SplitOnlyPairs;
    }
    if (rules.splitBy == SplitRule::SameValue && first.Value != second.Value) {
        return Refusal::SplitOnlySameValue;
    }
    return Refusal::None;
}

Refusal resplitRefusal(const HouseRules& rules, const Hand& hand, int handCount) {
    // A hand made by a split may not be split again on Aces.
    if (!rules.resplitAces && handCount > 1 && hand.Count() > 0 && hand.Item(1)->Name == "Ace") {
        return Refusal::NoResplittingAces;
    }
    return Refusal::None;
}

Refusal surrenderRefusal(const HouseRules& rules, const Hand& firstHand, int handCount) {
    // The card rule is told over the house rule when both apply.
    if (handCount >= 2 || firstHand.Count() > 2) {
        return Refusal::SurrenderOnlyOnFirstTwoCards;
    }
    if (rules.surrender == SurrenderRule::Never) {
        return Refusal::NoSurrender;
    }
    return Refusal::None;
}

} // namespace brelvan::table
