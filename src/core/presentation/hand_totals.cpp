/*
 * Builds the totals line shown in play from the player's current hand and the dealer's hand. A
 * soft hand shows both totals, and the dealer's hole card stays out of the dealer's total.
 */
#include "core/presentation/hand_totals.h"

namespace brelvan {

namespace {

std::string totalText(const Hand& hand) {
    const int soft = hand.softTotal();
    // A soft total of 0 shows the hard total only; Ace and 8 gives hard 9, soft 19, shown as
    // "9/19".
    if (soft != 0 && soft <= 20) {
        return std::to_string(hand.hardTotal()) + "/" + std::to_string(soft);
    }
    if (soft == 21) {
        return "21";
    }
    return std::to_string(hand.hardTotal());
}

} // namespace

std::string playerTotalText(const Hands& hands, int currentHand) {
    const Hand* hand = hands.item(currentHand);
    return hand ? totalText(*hand) : std::string();
}

std::string dealerTotalText(const Hand& dealer) {
    if (dealer.count() == 0) {
        return {};
    }
    // The second card is the hole card: until it is face up, only the first card's value shows.
    if (dealer.count() == 1 || !dealer.item(2)->faceUp) {
        return std::to_string(dealer.item(1)->value);
    }
    return totalText(dealer);
}

std::string handTotalsText(const Hands& hands, int currentHand, const Hand& dealer) {
    return "Player: " + playerTotalText(hands, currentHand) +
           " vs Dealer: " + dealerTotalText(dealer);
}

} // namespace brelvan
