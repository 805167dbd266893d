#include "core/presentation/hand_totals.h"

namespace brelvan {

namespace {

std::string totalText(const cHand& hand) {
    const int soft = hand.SoftTotal();
    if (soft != 0 && soft <= 20) {
        return std::to_string(hand.HardTotal()) + "/" + std::to_string(soft);
    }
    if (soft == 21) {
        return "21";
    }
    return std::to_string(hand.HardTotal());
}

} // namespace

std::string PlayerTotalText(const cHands& hands, int currentHand) {
    const cHand* hand = hands.Item(currentHand);
    return hand ? totalText(*hand) : std::string();
}

std::string DealerTotalText(const cHand& dealer) {
    if (dealer.Count() == 0) {
        return {};
    }
    if (dealer.Count() == 1 || !dealer.Item(2)->FACEUP) {
        return std::to_string(dealer.Item(1)->Value);
    }
    return totalText(dealer);
}

std::string handTotalsText(const cHands& hands, int currentHand, const cHand& dealer) {
    return "Player: " + PlayerTotalText(hands, currentHand) +
           " vs Dealer: " + DealerTotalText(dealer);
}

} // namespace brelvan
