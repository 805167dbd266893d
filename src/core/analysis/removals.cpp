#include "core/analysis/removals.h"

#include <algorithm>
#include <vector>

namespace brelvan::analysis {

namespace {

// Every hand of two cards or more with a hard total of 21 or less, each once.
void addHands(Hand& hand, int lowestRank, std::vector<Counts>& hands) {
    if (hand.size >= 2) {
        hands.push_back(hand.cards);
    }
    for (int i = lowestRank; i < Ranks && hand.hard + valueOf(i) <= 21; ++i) {
        Hand more = hand;
        more.add(i);
        addHands(more, i, hands);
    }
}

} // namespace

void forEachRemoval(const Rules& rules, const Counts& shoeWithoutUpCard,
                    const std::function<void(const Counts&)>& visit) {
    std::vector<Counts> hands;
    Hand empty;
    addHands(empty, 0, hands);
    for (const Counts& hand : hands) {
        visit(hand);
    }
    if (rules.maxHands < 2) {
        return;
    }
    for (int card = 0; card < Ranks; ++card) {
        const bool oneCardEach = card == AceIndex && !rules.drawToSplitAces;
        // A round's pair cards: those split, and those drawn to all but the last hand once no
        // more splits are allowed.
        const int mostPairCards =
            std::min(shoeWithoutUpCard[card], 2 * handsAllowed(rules, card) - 1);
        for (int extra = 1; extra < mostPairCards; ++extra) {
            for (const Counts& hand : hands) {
                if (hand[card] == 0 || (oneCardEach && cardCount(hand) > 2)) {
                    continue;
                }
                Counts set = hand;
                set[card] += extra;
                visit(set);
            }
        }
    }
}

} // namespace brelvan::analysis
