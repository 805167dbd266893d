#pragma once

#include "core/analysis/rules.h"
#include "core/analysis/shoe.h"
#include "core/rules/dealer_rules.h"

namespace brelvan::analysis {

// The table's rules on single decisions, shared by the exact analysis and the simulation; the
// dealer's, shared with the table too, are in core/rules/dealer_rules.h.

// Whether the hand may double: its hard total under the doubling rule, soft hands, hands made
// by a split, and hands of more than two cards.
bool doublingAllowed(const Rules& rules, const Hand& hand, bool afterSplit);

// How many hands a round may reach by splitting this pair. With one card to each split Ace the
// table plays the dealer's hand straight after the second Ace's card, so Aces are split once
// whatever the resplit rule; a hand made by a split never splits Aces again without it.
int handsAllowed(const Rules& rules, int pairCard);

} // namespace brelvan::analysis
