#pragma once

#include "core/analysis/rules.h"
#include "core/analysis/shoe.h"

#include <functional>

namespace brelvan::analysis {

// Every set of cards out of the shoe (besides the up card) that the analysis of one up card
// asks the dealer's odds for: each hand the player can hold, and each hand of a split pair
// with the other pair cards dealt so far. A few sets the play never reaches may be among them.
// Some sets come more than once.
void forEachRemoval(const Rules& rules, const Counts& shoeWithoutUpCard,
                    const std::function<void(const Counts&)>& visit);

} // namespace brelvan::analysis
