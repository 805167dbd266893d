#pragma once

#include "core/analysis/packed_map.h"
#include "core/analysis/player_values.h"

#include <map>
#include <memory>

namespace brelvan::analysis {

// The value of splitting a pair, in the units of PlayerValues. Hands are played one after
// another: a hand that draws another pair card is split again while the round has room for
// another hand, and a hand is valued with the shoe short of every pair card dealt so far
// (each hand's own cards and the pair cards of the other hands), not of the other cards those
// hands drew. Every hand of a pair plays the same way, by the tables or at its best.
class SplitValues {
public:
    SplitValues(const Rules& rules, DealerOddsTable& dealer, const Counts& shoeWithoutUpCard,
                const StrategyTables* tables,
                std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    double split(int card);

private:
    double pending(int card, int hands, int handsSoFar, int pairCardsOut);
    double playSecondCard(int card, int second, int pairCardsOut);
    PlayerValues& valuesWithout(int card, int extraCards);

    const Rules& rules_;
    DealerOddsTable& dealer_;
    Counts shoe_;
    const StrategyTables* tables_;
    std::pmr::memory_resource* memory_;
    std::map<std::pair<int, int>, std::unique_ptr<PlayerValues>> players_;
    PackedMap<double> pending_;
};

} // namespace brelvan::analysis
