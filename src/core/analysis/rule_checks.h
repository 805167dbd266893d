#pragma once

#include "core/analysis/rules.h"
#include "core/analysis/shoe.h"

namespace brelvan::analysis {

// The table's rules on single decisions, shared by the exact analysis and the simulation.

// Whether the dealer checks for blackjack under this up card before the player acts.
bool peeksUnder(const Rules& rules, int upCard);

// The dealer stands on 17 and more, and on a soft 17 unless the house says it hits.
bool dealerStands(int hard, bool hasAce, bool hitSoft17);

// Whether the hand may double: its hard total under the doubling rule, soft hands, hands made
// by a split, and hands of more than two cards.
bool doublingAllowed(const Rules& rules, const Hand& hand, bool afterSplit);

// How many hands a round may reach by splitting this pair. With one card to each split Ace the
// table plays the dealer's hand straight after the second Ace's card, so Aces are split once
// whatever the resplit rule; a hand made by a split never splits Aces again without it.
int handsAllowed(const Rules& rules, int pairCard);

} // namespace brelvan::analysis
