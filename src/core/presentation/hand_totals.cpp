#include "core/presentation/hand_totals.h"

namespace brelvan {

namespace {

std::string totalText(const Hand& hand) {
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

std::string PlayerTotalText(const Hands& hands, int currentHand) {
    const Hand* hand = hands.Item(currentHand);
    return hand ? totalText(*hand) : std::string();
}

std::string DealerTotalText(const Hand& dealer) {
    if (dealer.Count() == 0) {
        return {};
    }
    if (dealer.Count() == 1 || !dealer.Item(2)->FACEUP) {
        return std::to_string(dealer.Item(1)->Value);
    }
    return totalText(dealer);
}

std::string handTotalsText(const Hands& hands, int currentHand, const Hand& dealer) {
    return "Player: " + PlayerTotalText(hands, currentHand) +
           " vs Dealer: " + DealerTotalText(dealer);
}

} // namespace brelvan
