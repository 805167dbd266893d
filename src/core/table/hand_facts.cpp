#include "core/table/hand_facts.h"

namespace brelvan::table {

HandFacts handFacts(const Hand& hand, int handCount) {
    HandFacts facts{
        .cardCount = hand.count(),
        .hardTotal = hand.hardTotal(),
        // The soft total is kept from the first Ace on, whatever it comes to.
        .holdsAce = hand.softTotal() != 0,
        .handCount = handCount,
    };
    auto card = hand.begin();
    if (card == hand.end()) {
        return facts;
    }
    const Card& first = *card;
    facts.firstValue = first.value;
    if (++card != hand.end()) {
        facts.secondValue = card->value;
        facts.sameRank = card->name == first.name;
    }
    return facts;
}

} // namespace brelvan::table
