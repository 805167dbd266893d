#include "core/counting/remaining_decks.h"

#include <gtest/gtest.h>

namespace brelvan::counting {
namespace {

struct DecksCase {
    int cards;
    double decks;
};

class RemainingDecksTest : public ::testing::TestWithParam<DecksCase> {};

TEST_P(RemainingDecksTest, JudgesTheShoeInCoarseSteps) {
    EXPECT_DOUBLE_EQ(remainingDecks(GetParam().cards), GetParam().decks)
        << GetParam().cards << " cards";
}

INSTANTIATE_TEST_SUITE_P(
    WholeHalfAndQuarterDecks, RemainingDecksTest,
    ::testing::Values(
        // Whole decks from six up: the fraction rounds at a half.
        DecksCase{416, 8.0}, DecksCase{312, 6.0}, DecksCase{337, 6.0}, DecksCase{338, 7.0},
        // Half decks from two to six.
        DecksCase{300, 6.0}, DecksCase{286, 5.5}, DecksCase{120, 2.0}, DecksCase{122, 2.5},
        DecksCase{138, 2.5}, DecksCase{139, 3.0}, DecksCase{104, 2.0},
        // Quarter decks below two, never less than a quarter; a deck left counts 1.25.
        DecksCase{78, 1.5}, DecksCase{52, 1.25}, DecksCase{71, 1.5}, DecksCase{72, 1.5},
        DecksCase{85, 1.75}, DecksCase{99, 2.0}, DecksCase{98, 1.75}, DecksCase{10, 0.25},
        DecksCase{1, 0.25}, DecksCase{0, 0.25}, DecksCase{39, 0.75}, DecksCase{26, 0.5}));

TEST(TrueCountTest, DividesByTheDecksLeftAndRoundsHalvesToEven) {
    EXPECT_EQ(trueCount(7, 156), 2) << "7 over 3 decks";
    EXPECT_EQ(trueCount(5, 104), 2) << "2.5 goes to the even 2";
    EXPECT_EQ(trueCount(7, 104), 4) << "3.5 goes to the even 4";
    EXPECT_EQ(trueCount(-5, 104), -2);
    EXPECT_EQ(trueCount(3, 0), 12) << "an empty shoe divides by a quarter deck";
    EXPECT_EQ(trueCount(-4, 312), -1);
}

TEST(CountLineTextTest, ShowsTheRunningCountAndTheTrueCount) {
    EXPECT_EQ(countLineText(7, 156), "7 / 2");
    EXPECT_EQ(countLineText(-9, 52), "-9 / -7");
    EXPECT_EQ(countLineText(0, 416), "0 / 0");
}

} // namespace
} // namespace brelvan::counting
