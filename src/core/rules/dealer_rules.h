#pragma once

#include "core/rules/house_rules.h"

namespace brelvan {

// The dealer's rules, written once for the table, the drills and the analysis. Cards are named
// by their blackjack value, the Ace 1.

// The dealer draws to 17 and hits a soft 17 only when the house says so. `hardTotal` counts
// every Ace as 1.
constexpr bool dealerStands(int hardTotal, bool holdsAce, bool hitsSoft17) {
    const bool soft = holdsAce && hardTotal + 10 <= 21;
    const int best = soft ? hardTotal + 10 : hardTotal;
    if (best > 17) {
        return true;
    }
    return best == 17 && !(soft && hitsSoft17);
}

// Whether the dealer checks the hole card for blackjack under this up card before the player
// acts.
constexpr bool dealerPeeks(PeekRule rule, int upCardValue) {
    switch (rule) {
    case PeekRule::Never:
        return false;
    case PeekRule::UnderAce:
        return upCardValue == 1;
    case PeekRule::UnderAceOrTen:
        return upCardValue == 1 || upCardValue == 10;
    }
    return false;
}

} // namespace brelvan
