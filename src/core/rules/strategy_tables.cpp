/*
 * Defines the StrategyTables members kept out of line: slot's range error, writing one cell, and
 * emptying all three tables.
 */
#include "core/rules/strategy_tables.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace brelvan {

void StrategyTables::throwOutsideTheGrid(int k) {
    throw std::out_of_range("strategy cell " + std::to_string(k));
}

void StrategyTables::setCell(StrategyTable table, int k, StrategyCell code) {
    // slot throws before any write.
    cells_[static_cast<std::size_t>(table)][slot(k)] = code;
}

void StrategyTables::clear() {
    for (auto& table : cells_) {
        table.fill(std::nullopt);
    }
}

} // namespace brelvan
