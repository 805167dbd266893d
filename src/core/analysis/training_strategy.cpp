#include "core/analysis/training_strategy.h"

namespace brelvan::analysis {

void applyStrategy(const StrategyTables& computed, training::StrategyTables& tables) {
    using training::StrategyTable;
    // Both number their cells row by row from the top, the Ace's column last.
    for (int cell = 0; cell < training::StrategyCells; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        tables.setCell(StrategyTable::Hard, cell + 1, computed.hard[at]);
        tables.setCell(StrategyTable::Soft, cell + 1, computed.soft[at]);
        tables.setCell(StrategyTable::Pairs, cell + 1, computed.pairs[at]);
    }
}

} // namespace brelvan::analysis
