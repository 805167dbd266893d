#pragma once

#include "core/analysis/rules.h"
#include "core/rules/strategy_tables.h"

#include <cstdint>

namespace brelvan::analysis {

struct SimulationResult {
    double meanPercent = 0.0;          // the player's result per round, percent of the first bet
    double standardErrorPercent = 0.0; // of that mean
    long rounds = 0;
};

// Plays rounds from a full shoe each time, every hand by the tables with the play checker's
// fallbacks, settling them as the table does. It checks the exact figures and measures what
// they leave out (the six-card win, doubling on more than two cards).
SimulationResult simulate(const Rules& rules, const StrategyTables& tables, long rounds,
                          std::uint64_t seed);

// What changing the rules is worth: each round is dealt the same cards under both rule sets
// (which must have the same decks), so the difference is measured far more closely than two
// separate simulations would.
SimulationResult simulateDifference(const Rules& changed, const Rules& base,
                                    const StrategyTables& tables, long rounds, std::uint64_t seed);

} // namespace brelvan::analysis
