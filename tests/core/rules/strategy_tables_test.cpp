#include "core/rules/strategy_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace brelvan {
namespace {

TEST(StrategyTables, EmptyCellStandsForStand) {
    StrategyTables tables;
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 1), std::nullopt);
    EXPECT_EQ(tables.code(StrategyTable::Hard, 1), StrategyCode::Stand);
    tables.setCell(StrategyTable::Pairs, 100, StrategyCode::SplitElseHit);
    EXPECT_EQ(tables.code(StrategyTable::Pairs, 100), StrategyCode::SplitElseHit);
    EXPECT_EQ(tables.code(StrategyTable::Soft, 100), StrategyCode::Stand)
        << "the tables are separate";
    tables.clear();
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 100), std::nullopt);
}

TEST(StrategyTables, CellOutsideTheGridIsAFault) {
    StrategyTables tables;
    EXPECT_THROW(tables.code(StrategyTable::Hard, 0), std::out_of_range);
    EXPECT_THROW(tables.setCell(StrategyTable::Hard, 101, StrategyCode::Hit), std::out_of_range);
}

TEST(StrategyTables, GridPositions) {
    EXPECT_EQ(cellIndex(1, 1), 1) << "hard 17 against a 2";
    EXPECT_EQ(cellIndex(10, 10), 100) << "hard 8 against an Ace";
    EXPECT_EQ(cellIndex(2, 1), 11);
    EXPECT_EQ(upCardColumn(1), 10);
    EXPECT_EQ(upCardColumn(2), 1);
    EXPECT_EQ(upCardColumn(10), 9);
}

// The strategy files' keys: "1" of "Hard" is hard 17 against a 2 and "100" hard 8 against an
// Ace; "1" of "Soft" is A,A against a 2 and "11" A,10 (soft 21); "Pairs" runs A,A, then
// ten-valued cards, down to 2,2.
TEST(StrategyTables, RowsFollowTheStrategyFilesKeys) {
    EXPECT_EQ(cellIndex(hardRow(17), upCardColumn(2)), 1);
    EXPECT_EQ(cellIndex(hardRow(8), upCardColumn(1)), 100);
    EXPECT_EQ(cellIndex(softRow(12), upCardColumn(2)), 1);
    EXPECT_EQ(cellIndex(softRow(21), upCardColumn(2)), 11);
    EXPECT_EQ(cellIndex(softRow(13), upCardColumn(10)), 99);
    EXPECT_EQ(pairRow(1), 1);
    EXPECT_EQ(pairRow(10), 2);
    EXPECT_EQ(pairRow(2), 10);
}

} // namespace
} // namespace brelvan
