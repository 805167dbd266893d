#include "core/analysis/split_values.h"

#include "core/analysis/rules.h"

namespace brelvan::analysis {

SplitValues::SplitValues(const Rules& rules, DealerOddsTable& dealer,
                         const Counts& shoeWithoutUpCard, const StrategyTables* tables,
                         std::pmr::memory_resource* memory)
    : rules_(rules)
    , dealer_(dealer)
    , shoe_(shoeWithoutUpCard)
    , tables_(tables)
    , memory_(memory)
    , pending_(memory) {}

double SplitValues::split(int card) {
    pending_.clear();
    return pending(card, 2, 2, 2);
}

PlayerValues& SplitValues::valuesWithout(int card, int extraCards) {
    auto& slot = players_[{card, extraCards}];
    if (!slot) {
        Counts extra{};
        extra[card] = extraCards;
        slot = std::make_unique<PlayerValues>(rules_, dealer_, shoe_, extra, tables_, memory_);
    }
    return *slot;
}

double SplitValues::playSecondCard(int card, int second, int pairCardsOut) {
    PlayerValues& values = valuesWithout(card, pairCardsOut - 1);
    const Hand hand = handOf(card, second);
    if ((card == AceIndex && !rules_.drawToSplitAces) || hand.best() == 21) {
        return values.stand(hand);
    }
    const bool mayDouble = doublingAllowed(rules_, hand, true);
    if (tables_ == nullptr) {
        return values.bestWithoutSplit(hand, mayDouble, false, 0.0).value;
    }
    switch (tablePlay(*tables_, hand, dealer_.upCard(), Choices{mayDouble, false, false})) {
    case Play::Hit:
        return values.hit(hand);
    case Play::DoubleDown:
        return values.doubleDown(hand);
    default:
        return values.stand(hand);
    }
}

double SplitValues::pending(int card, int hands, int handsSoFar, int pairCardsOut) {
    if (hands == 0) {
        return 0.0;
    }
    const std::uint64_t key = (hands * 64 + handsSoFar) * 64 + pairCardsOut;
    if (const double* found = pending_.find(key)) {
        return *found;
    }
    Counts left = shoe_;
    left[card] -= pairCardsOut;
    const double total = cardCount(left);

    // A pair of tens split by rank pairs only with a ten of its own rank: a quarter of the
    // tens, less those already out (the up card's rank is unknown, so a quarter of it).
    double pairChance = left[card] / total;
    double otherTens = 0.0;
    if (card == TenIndex && rules_.splitBy == SplitRule::SameRank) {
        const double ownRank =
            rules_.decks * 4.0 - pairCardsOut - (dealer_.upCard() == TenIndex ? 0.25 : 0.0);
        pairChance = ownRank / total;
        otherTens = left[TenIndex] / total - pairChance;
    }

    double result = 0.0;
    // With no pair card left, the shoes beyond are never dealt from: skip them.
    if (pairChance > 0.0) {
        if (handsSoFar < handsAllowed(rules_, card)) {
            result += pairChance * pending(card, hands + 1, handsSoFar + 1, pairCardsOut + 1);
        } else {
            result += pairChance * (playSecondCard(card, card, pairCardsOut) +
                                    pending(card, hands - 1, handsSoFar, pairCardsOut + 1));
        }
    }
    if (otherTens > 0.0) {
        result += otherTens * (playSecondCard(card, TenIndex, pairCardsOut) +
                               pending(card, hands - 1, handsSoFar, pairCardsOut));
    }
    for (int i = 0; i < Ranks; ++i) {
        if (i == card || left[i] == 0) {
            continue;
        }
        result += left[i] / total *
                  (playSecondCard(card, i, pairCardsOut) +
                   pending(card, hands - 1, handsSoFar, pairCardsOut));
    }
    pending_.insert(key, result);
    return result;
}

} // namespace brelvan::analysis
