/*
 * Decides two table rules for one hand: whether it may double, with each forbidding rule refusing
 * first, and how many hands a pair may split into.
 */
#include "core/analysis/rule_checks.h"

#include <algorithm>

namespace brelvan::analysis {

bool doublingAllowed(const Rules& rules, const Hand& hand, bool afterSplit) {
    if (afterSplit && !rules.doubleAfterSplit) {
        return false;
    }
    if (hand.size > 2 && !rules.doubleAnyNumberOfCards) {
        return false;
    }
    if (hand.hasAce() && !rules.doubleSoft) {
        return false;
    }
    switch (rules.doubleOn) {
    case DoublingRule::AnyTotal:
        return true;
    case DoublingRule::NineTenOrEleven:
        return hand.hard >= 9 && hand.hard <= 11;
    case DoublingRule::TenOrEleven:
        return hand.hard == 10 || hand.hard == 11;
    }
    return false;
}

int handsAllowed(const Rules& rules, int pairCard) {
    // Aces that take one card, or that may not resplit, stop at two hands, or at one if maxHands
    // is 1.
    if (pairCard == AceIndex && (!rules.drawToSplitAces || !rules.resplitAces)) {
        return std::min(rules.maxHands, 2);
    }
    return rules.maxHands;
}

} // namespace brelvan::analysis
