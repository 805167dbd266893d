/*
 * Checks that handFacts reads the first card values, rank match, card count, hard total and ace
 * from a hand. It also checks that madeBySplit follows the hand count passed in, 2 giving true and
 * 1 false, and that an empty hand reads as zeros.
 */
#include "core/table/hand_facts.h"

#include "hand_of.h"

#include <gtest/gtest.h>

namespace brelvan::table {
namespace {

using test::handOf;

TEST(HandFacts, ReadOffATableHand) {
    const HandFacts tens = handFacts(handOf({10, 13}), 2);
    EXPECT_EQ(tens.firstValue, 10);
    EXPECT_EQ(tens.secondValue, 10);
    // Both cards are worth 10 but differ in rank.
    EXPECT_FALSE(tens.sameRank);
    EXPECT_TRUE(tens.madeBySplit());

    const HandFacts softOverTwentyOne = handFacts(handOf({1, 5, 10}), 1);
    EXPECT_EQ(softOverTwentyOne.cardCount, 3);
    EXPECT_EQ(softOverTwentyOne.hardTotal, 16);
    EXPECT_TRUE(softOverTwentyOne.holdsAce);
    EXPECT_FALSE(softOverTwentyOne.madeBySplit());

    const HandFacts empty = handFacts(Hand{}, 1);
    EXPECT_EQ(empty.cardCount, 0);
    EXPECT_EQ(empty.firstValue, 0);
}

} // namespace
} // namespace brelvan::table
