/*
 * Checks a blackjack hand's totals, its blackjack test, how its stake settles for each result, and
 * how Hand and Hands answer an out-of-range item. Totals and stakes run as parameter tables, where
 * each row is one worked case.
 */
#include "core/model/hand.h"

#include "fault_recorder.h"
#include "hand_of.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

using test::handOf;

// hard counts each Ace as 1 and each picture card as 10. soft adds 10 once when there is an Ace
// and is 0 without one. best is soft unless soft is 0 or over 21, in which case it is hard.
struct TotalsCase {
    std::vector<int> ranks;
    int hard;
    int soft;
    int best;
};

class HandTotalsTest : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(HandTotalsTest, Totals) {
    Hand hand;
    for (const int rank : GetParam().ranks) {
        // The suit is fixed at 2, since only the rank matters to a total.
        hand.add(makeCard(rank, 2));
    }
    EXPECT_EQ(hand.hardTotal(), GetParam().hard);
    EXPECT_EQ(hand.softTotal(), GetParam().soft);
    EXPECT_EQ(hand.bestTotal(), GetParam().best);
}

// {1, 9, 5} gives hard 15 and soft 25, so best falls back to 15; {12, 13, 5} reaches 25 with no
// soft total, so best is the bust total 25.
INSTANTIATE_TEST_SUITE_P(
    Hands, HandTotalsTest,
    ::testing::Values(TotalsCase{{1, 1}, 2, 12, 12}, TotalsCase{{1, 1, 9}, 11, 21, 21},
                      TotalsCase{{10, 6}, 16, 0, 16}, TotalsCase{{1, 9, 5}, 15, 25, 15},
                      TotalsCase{{1, 13}, 11, 21, 21}, TotalsCase{{12, 13, 5}, 25, 0, 25},
                      TotalsCase{{1, 6}, 7, 17, 17}, TotalsCase{{1, 5, 1}, 7, 17, 17},
                      TotalsCase{{}, 0, 0, 0}));

TEST(HandTest, TheAceMarkOutlivesTheAce) {
    Hand hand = handOf({1, 1});
    // Dropping the second card leaves one Ace: hard 1 and soft 11.
    hand.remove(2);
    EXPECT_EQ(hand.hardTotal(), 1);
    EXPECT_EQ(hand.softTotal(), 11) << "a split Ace hand keeps its soft total";
    Hand other = handOf({1, 5});
    // Removing the Ace itself still leaves a nonzero soft total of 5, not the 0 of a hand that
    // never held an Ace.
    other.remove(1);
    EXPECT_EQ(other.softTotal(), 5) << "the mark stays even without an Ace left";
}

TEST(HandTest, BlackjackIsSoft21OnTwoCards) {
    EXPECT_TRUE(handOf({1, 12}).isBlackjackTotal());
    EXPECT_FALSE(handOf({1, 5, 5}).isBlackjackTotal());
    // Two ten-valued cards make 20 with no Ace, so they are not blackjack; neither are three cards
    // that make soft 21.
    EXPECT_FALSE(handOf({10, 11}).isBlackjackTotal());
}

struct StakeCase {
    int stake;
    const char*
        settlement; // "bj", "win", or what a hand that does not win keeps: "nothing", "all", "half"
    int result;
};

class StakeTest : public ::testing::TestWithParam<StakeCase> {};

TEST_P(StakeTest, Settles) {
    Hand hand;
    hand.setBet(GetParam().stake);
    const std::string settlement = GetParam().settlement;
    // Each settlement word picks one call, and an unknown word fails the ASSERT_EQ below rather
    // than passing silently.
    if (settlement == "bj") {
        hand.payout(true);
    } else if (settlement == "win") {
        hand.payout();
    } else if (settlement == "nothing") {
        hand.payIn(Hand::StakeKept::Nothing);
    } else if (settlement == "all") {
        hand.payIn(Hand::StakeKept::All);
    } else {
        ASSERT_EQ(settlement, "half");
        hand.payIn(Hand::StakeKept::Half);
    }
    EXPECT_EQ(hand.bet(), GetParam().result);
}

// A blackjack pays back the stake plus one and a half times it, with halves rounded up: 25 gives
// 62.5, read as 63, and 5 gives 12.5, read as 13. A kept half rounds to even, so 5 keeps 2 and 15
// keeps 8. A win doubles the stake but caps at 2147483647, because 4000000000 would not fit.
INSTANTIATE_TEST_SUITE_P(Stakes, StakeTest,
                         ::testing::Values(StakeCase{25, "bj", 63}, StakeCase{25, "win", 50},
                                           StakeCase{5, "bj", 13}, StakeCase{15, "bj", 38},
                                           StakeCase{10, "bj", 25}, StakeCase{5, "half", 2},
                                           StakeCase{15, "half", 8}, StakeCase{10, "half", 5},
                                           StakeCase{25, "nothing", 0}, StakeCase{25, "all", 25},
                                           StakeCase{7, "all", 7}, StakeCase{1000, "bj", 2500},
                                           // Beyond a single-precision number's exact range.
                                           StakeCase{16777217, "all", 16777217},
                                           StakeCase{16777217, "win", 33554434},
                                           StakeCase{2000000000, "win", 2147483647}));

TEST(HandTest, AHalvedOddStakeKeepsItsHalf) {
    Hand hand;
    hand.setBet(5);
    // Halving 5 gives 2.5, which reads as 2.
    hand.payIn(Hand::StakeKept::Half);
    hand.payIn(Hand::StakeKept::All);
    EXPECT_EQ(hand.bet(), 2);
    hand.payIn(Hand::StakeKept::Half);
    EXPECT_EQ(hand.bet(), 1) << "1.25 reads 1";
}

TEST(HandTest, AMissingCardIsReported) {
    test::FaultRecorder faults;
    Hand hand = handOf({5});
    // Asking past the end of a one-card hand returns null and records exactly one Hand.Item fault.
    EXPECT_EQ(hand.item(2), nullptr);
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"Hand.Item"});
}

TEST(HandsTest, AMissingHandIsNothingWithoutAFault) {
    test::FaultRecorder faults;
    Hands hands;
    hands.add();
    hands.add();
    // Hands count from 1, so with two hands, 0 and 3 return null and 2 returns the second. None of
    // these records a fault, unlike Hand.item and Chips.item.
    EXPECT_EQ(hands.item(3), nullptr);
    EXPECT_EQ(hands.item(0), nullptr);
    EXPECT_NE(hands.item(2), nullptr);
    EXPECT_TRUE(faults.reports().empty());
}

} // namespace
} // namespace brelvan
