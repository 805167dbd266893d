#pragma once

#include "core/model/hand.h"
#include "core/rules/play_rules.h"

namespace brelvan::table {

// What the house's play rules look at in a hand at the table, in a round of `handCount` hands.
HandFacts handFacts(const Hand& hand, int handCount);

} // namespace brelvan::table
