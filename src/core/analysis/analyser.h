#pragma once

#include "core/analysis/rules.h"
#include "core/rules/strategy_tables.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace brelvan::analysis {

// How the figures are made. For each up card, every hand's value is worked out from the exact
// cards out of the shoe (the up card, the hand's own cards, and for split hands the pair
// cards dealt so far): the dealer's chances for that shoe, then stand, hit and double, each
// later decision taken the same way. The chance of a dealer blackjack is carried in every
// value, so that hands dealt under a checked up card are valued given no blackjack, and a
// blackjack found late takes only the first bet. The basic strategy's cells weigh the two-card
// hands of each cell by their chances; that strategy is then played through every hand,
// splits included, as the play checker reads the tables.
struct Analysis {
    // The player's expected result in percent of the first bet, over every round dealt from
    // a full shoe: with the computed total-dependent strategy, and playing every hand at its
    // best for its exact cards.
    double evBasicPercent = 0.0;
    double evCompositionPercent = 0.0;
    StrategyTables strategy;
    // Where the figures follow this table rather than the usual game, or leave a rule out.
    std::vector<std::string> notes;
    // What the rules left out of the exact figures (the six-card win, doubling on more than
    // two cards) add to them, measured by simulation; none when no such rule is on.
    struct Estimate {
        double effectPercent = 0.0;
        double standardErrorPercent = 0.0;
        long rounds = 0;
    };
    std::optional<Estimate> leftOut;
};

// Analyses a full shoe under the rules. Holds no state between calls, so it may run on any
// thread; it checks `stop` between up cards and returns nothing when asked to stop.
// `estimateRounds` is how many rounds measure the rules left out of the exact figures.
std::optional<Analysis> analyse(const Rules& rules, std::stop_token stop = {},
                                long estimateRounds = 1'000'000);

} // namespace brelvan::analysis
