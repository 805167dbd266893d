#include "core/training/drill_deck.h"

#include <string>

namespace brelvan::training {

Card drillCard(int value) {
    Card card;
    card.value = static_cast<std::int16_t>(value);
    card.name = value == 1 ? "Ace" : std::to_string(value);
    return card;
}

std::vector<DrillHand> createTableOrdered() {
    std::vector<DrillHand> deck;
    deck.reserve(540);
    const auto againstEveryUpCard = [&deck](int first, int second) {
        for (int up = 1; up <= 10; ++up) {
            deck.push_back({drillCard(first), drillCard(second), drillCard(up)});
        }
    };
    for (int first = 2; first <= 9; ++first) {
        for (int second = first; second <= 10; ++second) {
            againstEveryUpCard(first, second);
        }
        againstEveryUpCard(first, 1);
    }
    againstEveryUpCard(10, 10);
    againstEveryUpCard(1, 1);
    return deck;
}

} // namespace brelvan::training
