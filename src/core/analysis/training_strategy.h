#pragma once

#include "core/analysis/strategy_tables.h"
#include "core/training/strategy_tables.h"

namespace brelvan::analysis {

// Puts a computed strategy into the tables the strategy window edits and Training Mode checks
// plays against, cell for cell.
void applyStrategy(const StrategyTables& computed, training::StrategyTables& tables);

} // namespace brelvan::analysis
