/*
 * Values a player's hand against one up card by recursion over the cards left. stand reads the
 * shared DealerOddsTable with the hand's cards plus the extra removed cards, and hit and
 * doubleDown weight each next card by its count. playOn memoizes by packed card counts, so a set
 * of cards is valued once whatever order it was drawn in. tablePlay lets strategy tables choose in
 * place of the best play.
 */
#include "core/analysis/player_values.h"

#include <algorithm>

namespace brelvan::analysis {

namespace {

// A two-card hand holding two of one rank index is a pair: two eights and size 2 is a pair, but
// three cards holding two eights are not.
bool isPair(const Hand& hand) {
    for (int n : hand.cards) {
        if (n == 2) {
            return hand.size == 2;
        }
    }
    return false;
}

int pairCard(const Hand& hand) {
    for (int i = 0; i < Ranks; ++i) {
        if (hand.cards[i] == 2) {
            return i;
        }
    }
    return -1;
}

// The table's first play is kept if it is hit, stand, or a choice this hand has; otherwise the
// code's fallback is taken.
Play resolve(StrategyCode code, const Choices& choices) {
    const Play first = firstPlay(code);
    const bool possible = (first == Play::DoubleDown && choices.doubleDown) ||
                          (first == Play::Split && choices.split) ||
                          (first == Play::Surrender && choices.surrender) || first == Play::Hit ||
                          first == Play::Stand;
    return possible ? first : fallbackPlay(code);
}

} // namespace

Play tablePlay(const StrategyTables& tables, const Hand& hand, int upCard, const Choices& choices) {
    const int column = upCardColumn(valueOf(upCard));
    if (isPair(hand)) {
        return resolve(
            tables.code(StrategyTable::Pairs, cellIndex(pairRow(valueOf(pairCard(hand))), column)),
            choices);
    }
    if (hand.soft()) {
        return resolve(tables.code(StrategyTable::Soft, cellIndex(softRow(hand.best()), column)),
                       choices);
    }
    // Hard totals below 8 always hit and those above 17 always stand, decided here without reading
    // the table.
    if (hand.hard < 8) {
        return Play::Hit;
    }
    if (hand.hard > 17) {
        return Play::Stand;
    }
    return resolve(tables.code(StrategyTable::Hard, cellIndex(hardRow(hand.hard), column)),
                   choices);
}

// The extra cards leave the shoe once here, so every later count, draw chance and blackjack chance
// sees them gone.
PlayerValues::PlayerValues(const Rules& rules, DealerOddsTable& dealer,
                           const Counts& shoeWithoutUpCard, const Counts& extraRemoved,
                           const StrategyTables* tables, std::pmr::memory_resource* memory)
    : rules_(rules)
    , dealer_(dealer)
    , shoe_(minus(shoeWithoutUpCard, extraRemoved))
    , shoeCards_(cardCount(shoe_))
    , extra_(extraRemoved)
    , tables_(tables)
    , playOnValues_(memory) {}

Counts PlayerValues::remaining(const Counts& handCards) const {
    return minus(shoe_, handCards);
}

double PlayerValues::blackjackChance(const Counts& handCards) const {
    const int up = dealer_.upCard();
    if (up != AceIndex && up != TenIndex) {
        return 0.0;
    }
    // Only an Ace or a ten up card can hide a blackjack, and the hole card must be the other rank:
    // 20 completing cards among 100 left gives 0.2.
    const int completingRank = up == AceIndex ? TenIndex : AceIndex;
    const int completing = shoe_[completingRank] - handCards[completingRank];
    return static_cast<double>(completing) / (shoeCards_ - cardCount(handCards));
}

double PlayerValues::bust(const Counts& handCards) {
    // A bust loses the stake only where the dealer has no blackjack, matching every value's
    // scaling: a 0.3 blackjack chance gives -0.7.
    return -(1.0 - blackjackChance(handCards));
}

double PlayerValues::stand(const Hand& hand) {
    if (hand.busted()) {
        return bust(hand.cards);
    }
    Counts removed = hand.cards;
    for (int i = 0; i < Ranks; ++i) {
        removed[i] += extra_[i];
    }
    const DealerOdds& odds = dealer_.odds(removed);
    const int total = hand.best();
    // A dealer bust is a win. Each dealer total then adds a win, subtracts a loss or leaves a push
    // at nothing, while the Blackjack entry stays out for the caller. A player's 18 wins against
    // 17, pushes 18 and loses to 19 through 21.
    double result = odds.p[DealerOdds::Bust];
    for (int dealer = 17; dealer <= 21; ++dealer) {
        const double chance = odds.p[DealerOdds::Total17 + dealer - 17];
        if (total > dealer) {
            result += chance;
        } else if (total < dealer || (rules_.playerLosesTies && total != 21)) {
            // Under that rule a tie loses too, except a tie on 21.
            result -= chance;
        }
    }
    return result;
}

template <typename ValueOf> double PlayerValues::overNextCard(const Hand& hand, ValueOf valueOf) {
    const Counts left = remaining(hand.cards);
    // Each draw divides by the cards not in this hand; ranks with none left are skipped.
    const double total = shoeCards_ - hand.size;
    double result = 0.0;
    for (int i = 0; i < Ranks; ++i) {
        if (left[i] == 0) {
            continue;
        }
        Hand next = hand;
        next.add(i);
        result += left[i] / total * valueOf(next);
    }
    return result;
}

double PlayerValues::doubleDown(const Hand& hand) {
    return 2.0 * overNextCard(hand, [&](const Hand& next) { return stand(next); });
}

double PlayerValues::hit(const Hand& hand) {
    return overNextCard(
        hand, [&](const Hand& next) { return next.busted() ? bust(next.cards) : playOn(next); });
}

double PlayerValues::playOn(const Hand& hand) {
    if (hand.best() == 21) {
        return stand(hand);
    }
    // A 21 has already returned, so only hands that may still draw are stored; a found value is
    // copied at once because the next insert may move it.
    const std::uint64_t key = packCounts(hand.cards);
    if (const double* found = playOnValues_.find(key)) {
        return *found;
    }
    double result;
    if (tables_ != nullptr) {
        // With empty Choices, deeper hands may not double, split or surrender, so such a table
        // play gives way to its fallback.
        result = value(hand, tablePlay(*tables_, hand, dealer_.upCard(), Choices{}));
    } else {
        result = std::max(stand(hand), hit(hand));
    }
    playOnValues_.insert(key, result);
    return result;
}

double PlayerValues::value(const Hand& hand, Play play) {
    return play == Play::Hit ? hit(hand) : stand(hand);
}

PlayerValues::Best PlayerValues::bestWithoutSplit(const Hand& hand, bool mayDouble,
                                                  bool maySurrender, double surrenderValue) {
    Best best{};
    best.standValue = stand(hand);
    // A 21 takes its stand value as its hit value so it never hits; strict comparisons below keep
    // the earlier play on a tie.
    best.hitValue = hand.best() == 21 ? best.standValue : hit(hand);
    best.value = best.standValue;
    best.play = Play::Stand;
    if (best.hitValue > best.value) {
        best.value = best.hitValue;
        best.play = Play::Hit;
    }
    if (mayDouble) {
        const double doubled = doubleDown(hand);
        if (doubled > best.value) {
            best.value = doubled;
            best.play = Play::DoubleDown;
        }
    }
    if (maySurrender && surrenderValue > best.value) {
        best.value = surrenderValue;
        best.play = Play::Surrender;
    }
    return best;
}

} // namespace brelvan::analysis
