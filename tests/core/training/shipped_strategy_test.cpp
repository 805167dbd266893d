#include "core/training/drill_deck.h"
#include "core/training/strategy_file.h"
#include "core/training/strategy_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brelvan::training {
namespace {

// The published total-dependent basic strategy for one deck, dealer standing on soft 17,
// doubling on any two cards and after splits, no surrender, written as its rules rather
// than as a grid: the play for a first two cards against an up-card (1 = Ace).
std::string singleDeckPlay(int a, int b, int up) {
    const bool weak = up >= 2 && up <= 6;
    const int upValue = up == 1 ? 11 : up;
    if (a == b) {
        switch (a) {
        case 1:
        case 8:
            return "P";
        case 10:
            return "S";
        case 9:
            return (weak || up == 8 || up == 9) ? "P" : "S";
        case 7:
            if (weak || up == 7 || up == 8) {
                return "P";
            }
            return up == 10 ? "S" : "H";
        case 6:
            return upValue <= 7 ? "P" : "H";
        case 5:
            return upValue <= 9 ? "D" : "H";
        case 4:
            return (up >= 4 && up <= 6) ? "P" : "H";
        default: // twos and threes
            return upValue <= 7 ? "P" : "H";
        }
    }
    if (a == 1 || b == 1) {
        const int other = a == 1 ? b : a;
        switch (other) {
        case 9:
            return "S";
        case 8:
            return up == 6 ? "D" : "S";
        case 7:
            if (up >= 3 && up <= 6) {
                return "D";
            }
            return (up == 9 || up == 10) ? "H" : "S";
        case 6:
            return weak ? "D" : "H";
        default: // soft 13 to 16
            return (up >= 4 && up <= 6) ? "D" : "H";
        }
    }
    const int total = a + b;
    if (total >= 17) {
        return "S";
    }
    if (total >= 13) {
        return weak ? "S" : "H";
    }
    if (total == 12) {
        return (up >= 4 && up <= 6) ? "S" : "H";
    }
    if (total == 11) {
        return "D";
    }
    if (total == 10) {
        return upValue <= 9 ? "D" : "H";
    }
    if (total == 9) {
        return weak ? "D" : "H";
    }
    if (total == 8) {
        return (up == 5 || up == 6) ? "D" : "H";
    }
    return "H";
}

TEST(ShippedStrategy, SingleDeckMatchesThePublishedChartOnAll540DrillHands) {
    const auto file = std::filesystem::path(BRELVAN_SHIPPED_DATA) / "Single Deck.KVS";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    StrategyTables tables;
    ASSERT_EQ(readStrategyFile(file, tables), 0);

    const auto deck = CreateTableOrdered();
    ASSERT_EQ(deck.size(), 540u);
    const AllowedPlays firstTwoCards{.doubleDown = true, .split = true, .surrender = false};
    for (const DrillHand& drill : deck) {
        cHand hand;
        hand.Add(drill[0]);
        hand.Add(drill[1]);
        const StrategyLookup lookup =
            lookUpHand(tables, hand, drill[2], settings::SplitRule::SameRank);
        const std::string play =
            recommendedPlay(lookup.code, PlayPossible(lookup.code, firstTwoCards));
        EXPECT_EQ(play, singleDeckPlay(drill[0].Value, drill[1].Value, drill[2].Value))
            << drill[0].Name << "," << drill[1].Name << " against " << drill[2].Name;
    }
}

TEST(DrillDeck, OrderOfTheOrderedDeck) {
    const auto deck = CreateTableOrdered();
    const auto names = [&deck](std::size_t position) {
        const DrillHand& hand = deck.at(position - 1);
        return hand[0].Name + "," + hand[1].Name + "/" + hand[2].Name;
    };
    EXPECT_EQ(names(1), "2,2/Ace");
    EXPECT_EQ(names(2), "2,2/2");
    EXPECT_EQ(names(3), "2,2/3");
    EXPECT_EQ(names(11), "2,3/Ace");
    EXPECT_EQ(names(521), "10,10/Ace");
    EXPECT_EQ(names(540), "Ace,Ace/10");
}

} // namespace
} // namespace brelvan::training
