#include "core/table/hand_facts.h"

namespace brelvan::table {

HandFacts handFacts(const Hand& hand, int handCount) {
    HandFacts facts{
        .cardCount = hand.Count(),
        .hardTotal = hand.HardTotal(),
        // The soft total is kept from the first Ace on, whatever it comes to.
        .holdsAce = hand.SoftTotal() != 0,
        .handCount = handCount,
    };
    auto card = hand.begin();
    if (card == hand.end()) {
        return facts;
    }
    const Card& first = *card;
    facts.firstValue = first.Value;
    if (++card != hand.end()) {
        facts.secondValue = card->Value;
        facts.sameRank = card->Name == first.Name;
    }
    return facts;
}

} // namespace brelvan::table
