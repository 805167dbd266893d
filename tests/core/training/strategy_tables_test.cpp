/*
 * Tests StrategyTables: an empty cell reads as "" through cell but as "S" through code, and cell
 * numbers outside 1 to 100 throw out_of_range. It also tests cellIndex, which maps a row and
 * column to a cell number, upCardColumn, which places an up card in a column, and nextCode, which
 * steps through the eight click codes.
 */
#include "core/training/strategy_tables.h"

#include <gtest/gtest.h>

namespace brelvan::training {
namespace {

TEST(StrategyTables, EmptyCellStandsForStand) {
    StrategyTables tables;
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 1), "");
    EXPECT_EQ(tables.code(StrategyTable::Hard, 1), "S");
    tables.setCell(StrategyTable::Pairs, 100, "Ph");
    EXPECT_EQ(tables.code(StrategyTable::Pairs, 100), "Ph");
    EXPECT_EQ(tables.code(StrategyTable::Soft, 100), "S") << "the tables are separate";
    tables.clear();
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 100), "");
}

TEST(StrategyTables, CellOutsideTheGridIsAFault) {
    StrategyTables tables;
    EXPECT_THROW(tables.code(StrategyTable::Hard, 0), std::out_of_range);
    EXPECT_THROW(tables.setCell(StrategyTable::Hard, 101, "H"), std::out_of_range);
}

TEST(StrategyTables, GridPositions) {
    EXPECT_EQ(cellIndex(1, 1), 1) << "hard 17 against a 2";
    EXPECT_EQ(cellIndex(10, 10), 100) << "hard 8 against an Ace";
    // Row 2, column 1 gives cell 11, so cells run ten to a row.
    EXPECT_EQ(cellIndex(2, 1), 11);
    // An Ace (1) takes the last column, and the cards from 2 upward start at the first.
    EXPECT_EQ(upCardColumn(1), 10);
    EXPECT_EQ(upCardColumn(2), 1);
    EXPECT_EQ(upCardColumn(10), 9);
}

TEST(ClickCycle, ForwardOrderAndBack) {
    // "S" stands at both ends, so the loop also checks the wrap from Rs back to S in both
    // directions.
    const char* order[] = {"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs", "S"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(nextCode(order[i], true), order[i + 1]);
        EXPECT_EQ(nextCode(order[i + 1], false), order[i]);
    }
}

TEST(ClickCycle, EightClicksComeBackAndUnknownCodesStay) {
    std::string code = "Dh";
    for (int i = 0; i < 8; ++i) {
        code = nextCode(code, true);
    }
    EXPECT_EQ(code, "Dh");
    // Codes outside the cycle, the empty one included, come back unchanged.
    EXPECT_EQ(nextCode("X", true), "X");
    EXPECT_EQ(nextCode("", false), "");
}

} // namespace
} // namespace brelvan::training
