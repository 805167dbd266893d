// The computed basic strategy against published charts, cell by cell.
//
// Source: Michael Shackleford, "4-Deck to 8-Deck Blackjack Strategy" (wizardofodds.com), the
// charts for six decks, double after split, dealer stands on soft 17 without surrender, and
// dealer hits soft 17 with late surrender; splits to four hands, no resplit of Aces. Where
// that chart says to surrender 8,8 against an Ace, else split, a table code can only name hit
// or stand as the second play: given no dealer blackjack, surrender is -0.5, split -0.5137,
// hit -0.5386, stand -0.5948, so the code is "Rh". A chart
// says nothing of what to do with a pair that may not be split, so the second letter of a
// split code is not compared.

#include "core/analysis/analyser.h"

#include <gtest/gtest.h>

#include <array>

namespace brelvan::analysis {
namespace {

using Chart = std::array<std::array<const char*, 10>, 10>;

// Rows as the strategy tables hold them; columns the up cards 2 to 10, then the Ace.
const Chart HardS17 = {{
    {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},
    {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},
    {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},
    {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},
    {"S", "S", "S", "S", "S", "H", "H", "H", "H", "H"},
    {"H", "H", "S", "S", "S", "H", "H", "H", "H", "H"},
    {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H"},
    {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"},
    {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},
    {"H", "H", "H", "H", "H", "H", "H", "H", "H", "H"},
}};
const Chart SoftS17 = {{
    {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"}, // AA: split, checked in the pairs
    {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},
    {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},
    {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},
    {"S", "Ds", "Ds", "Ds", "Ds", "S", "S", "H", "H", "H"},
    {"H", "Dh", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},
    {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},
    {"H", "H", "Dh", "Dh", "Dh", "H", "H", "H", "H", "H"},
    {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"},
    {"H", "H", "H", "Dh", "Dh", "H", "H", "H", "H", "H"},
}};
const Chart PairsS17 = {{
    {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"},
    {"S", "S", "S", "S", "S", "S", "S", "S", "S", "S"},
    {"P", "P", "P", "P", "P", "S", "P", "P", "S", "S"},
    {"P", "P", "P", "P", "P", "P", "P", "P", "P", "P"},
    {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"},
    {"P", "P", "P", "P", "P", "H", "H", "H", "H", "H"},
    {"Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "Dh", "H", "H"},
    {"H", "H", "H", "P", "P", "H", "H", "H", "H", "H"},
    {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"},
    {"P", "P", "P", "P", "P", "P", "H", "H", "H", "H"},
}};

// Where the chart for a dealer who hits soft 17, with late surrender, differs: cells by row and
// column, both counted from 1.
struct Change {
    char table; // 'h'ard, 's'oft or 'p'airs
    int row;
    int column;
    const char* code;
};
constexpr Change H17SurrenderChanges[] = {
    {'h', 1, 10, "Rs"},                                         // 17 against an Ace
    {'h', 2, 8, "Rh"},  {'h', 2, 9, "Rh"},  {'h', 2, 10, "Rh"}, // 16 against 9, 10, Ace
    {'h', 3, 9, "Rh"},  {'h', 3, 10, "Rh"},                     // 15 against 10, Ace
    {'h', 7, 10, "Dh"},                                         // 11 against an Ace
    {'s', 4, 5, "Ds"},                                          // A8 against a 6
    {'s', 5, 1, "Ds"},                                          // A7 against a 2
    {'p', 4, 10, "Rh"},                                         // 88 against an Ace
};

Chart changed(Chart chart, char table) {
    for (const Change& change : H17SurrenderChanges) {
        if (change.table == table) {
            chart[change.row - 1][change.column - 1] = change.code;
        }
    }
    return chart;
}

// The stored text of a computed cell; rows and columns counted from 0.
std::string computedCode(const StrategyTables& tables, StrategyTable table, int row, int column) {
    const StrategyCell& cell = tables.cell(table, cellIndex(row + 1, column + 1));
    return cell ? std::string(storedCode(*cell)) : "";
}

void expectChart(const StrategyTables& tables, StrategyTable table, const Chart& chart,
                 const char* name) {
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const std::string computed = computedCode(tables, table, row, column);
            const std::string published = chart[row][column];
            if (published == "P") {
                EXPECT_EQ(computed.substr(0, 1), "P")
                    << name << " row " << row + 1 << " column " << column + 1;
            } else {
                EXPECT_EQ(computed, published)
                    << name << " row " << row + 1 << " column " << column + 1;
            }
        }
    }
}

Rules sixDecks(bool hitSoft17, bool lateSurrender) {
    Rules rules;
    rules.decks = 6;
    rules.hitSoft17 = hitSoft17;
    rules.lateSurrender = lateSurrender;
    rules.maxHands = 4;
    return rules;
}

TEST(PublishedChart, SixDecksStandOnSoft17DoubleAfterSplit) {
    const auto analysis = analyse(sixDecks(false, false));
    ASSERT_TRUE(analysis);
    expectChart(analysis->strategy, StrategyTable::Hard, HardS17, "hard");
    // The AA row of the soft table is never read (A,A is a pair): skip it.
    for (int row = 1; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            EXPECT_EQ(computedCode(analysis->strategy, StrategyTable::Soft, row, column),
                      SoftS17[row][column])
                << "soft row " << row + 1 << " column " << column + 1;
        }
    }
    expectChart(analysis->strategy, StrategyTable::Pairs, PairsS17, "pairs");
}

TEST(PublishedChart, SixDecksHitSoft17DoubleAfterSplitLateSurrender) {
    const auto analysis = analyse(sixDecks(true, true));
    ASSERT_TRUE(analysis);
    const Chart softChart = changed(SoftS17, 's');
    expectChart(analysis->strategy, StrategyTable::Hard, changed(HardS17, 'h'), "hard");
    for (int row = 1; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            EXPECT_EQ(computedCode(analysis->strategy, StrategyTable::Soft, row, column),
                      softChart[row][column])
                << "soft row " << row + 1 << " column " << column + 1;
        }
    }
    expectChart(analysis->strategy, StrategyTable::Pairs, changed(PairsS17, 'p'), "pairs");
}

} // namespace
} // namespace brelvan::analysis
