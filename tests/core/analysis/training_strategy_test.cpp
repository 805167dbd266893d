#include "core/analysis/training_strategy.h"

#include <gtest/gtest.h>

#include <string>

namespace brelvan::analysis {
namespace {

using training::StrategyTable;

// Each computed cell named after its hand and up card, so that a cell landing in the wrong
// row or column shows which one it was.
StrategyTables namedCells() {
    StrategyTables computed;
    for (int cell = 0; cell < 100; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        computed.hard[at] = "hard" + std::to_string(cell);
        computed.soft[at] = "soft" + std::to_string(cell);
        computed.pairs[at] = "pair" + std::to_string(cell);
    }
    return computed;
}

TEST(ApplyStrategy, EveryHandAndUpCardLandsInItsOwnCell) {
    const StrategyTables computed = namedCells();
    training::StrategyTables tables;
    applyStrategy(computed, tables);

    struct Case {
        StrategyTable table;
        int trainingRow; // 1 = top
        int upCardValue; // Ace = 1
        const std::string& expected;
    };
    const Case cases[] = {
        {StrategyTable::Hard, 2, 1, computed.hard[cellOf(hardRow(16), columnOf(AceIndex))]},
        {StrategyTable::Hard, 10, 2, computed.hard[cellOf(hardRow(8), columnOf(1))]},
        {StrategyTable::Soft, 1, 6, computed.soft[cellOf(softRow(12), columnOf(5))]},
        {StrategyTable::Soft, 4, 3, computed.soft[cellOf(softRow(19), columnOf(2))]},
        {StrategyTable::Pairs, 1, 10, computed.pairs[cellOf(pairRow(AceIndex), columnOf(9))]},
        {StrategyTable::Pairs, 3, 9, computed.pairs[cellOf(pairRow(8), columnOf(8))]},
    };
    for (const Case& c : cases) {
        const int k = training::cellIndex(c.trainingRow, training::upCardColumn(c.upCardValue));
        EXPECT_EQ(tables.cell(c.table, k), c.expected)
            << "row " << c.trainingRow << ", up card " << c.upCardValue;
    }
}

} // namespace
} // namespace brelvan::analysis
