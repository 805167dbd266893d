#pragma once

#include "core/model/hand.h"

#include <string>

namespace brelvan {

// One side of the hand-totals line: "9/19" for a soft hand below 21, "21" for a soft 21,
// else the hard total. Empty when there is no current hand.
std::string playerTotalText(const Hands& hands, int currentHand);

// The dealer's side: only the up card's value while the hole card is face down.
std::string dealerTotalText(const Hand& dealer);

// "Player: " + player side + " vs Dealer: " + dealer side.
std::string handTotalsText(const Hands& hands, int currentHand, const Hand& dealer);

} // namespace brelvan
