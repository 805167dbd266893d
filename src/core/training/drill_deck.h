#pragma once

#include "core/model/card.h"

#include <array>
#include <vector>

namespace brelvan::training {

// One drill: the player's two cards and the dealer's up-card.
using DrillHand = std::array<Card, 3>;

// A drill card of blackjack value 1 (Ace) to 10, named "Ace" or "2" to "10"; every ten-valued
// card is named "10". No picture is chosen yet.
Card drillCard(int value);

// Every two-card player hand but a blackjack against every up-card, once each, in the drill
// order: first cards 2 to 9 with each second card from the same value up to 10 and then the
// Ace, each against Ace, 2, ..., 10; then Ten-Ten, then Ace-Ace. 540 hands.
std::vector<DrillHand> createTableOrdered();

} // namespace brelvan::training
