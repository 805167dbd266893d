#include "core/table/round_rules.h"

namespace brelvan::table {

bool isBlackjack(const Hand& hand) {
    if (hand.count() < 2) {
        return false;
    }
    const Card& first = *hand.item(1);
    const Card& second = *hand.item(2);
    return (first.name == "Ace" && second.value == 10) ||
           (second.name == "Ace" && first.value == 10);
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

} // namespace brelvan::table
