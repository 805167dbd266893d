/*
 * Checks two dealer rules given as plain functions. The first is whether a hand stands, given its
 * hard total with every Ace counted as 1, whether it holds an Ace, and whether the house hits soft
 * 17. The second is whether the dealer peeks, for each peek rule and up card.
 */
#include "core/rules/dealer_rules.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

// hardTotal plus holdsAce is the whole hand: hard 7 with an Ace reads as soft 17, and hard 12 with
// an Ace stays 12.
struct StandCase {
    int hardTotal;
    bool holdsAce;
    bool hitsSoft17;
    bool stands;
    const char* hand;
};

TEST(DealerRules, DrawsToSeventeenAndHitsSoft17OnlyWhenTheHouseSays) {
    const StandCase cases[] = {
        {16, false, false, false, "hard 16"},
        {17, false, true, true, "hard 17"},
        {7, true, false, true, "soft 17, standing"},
        {7, true, true, false, "soft 17, hitting"},
        {8, true, true, true, "soft 18"},
        {6, true, false, false, "soft 16"},
        {17, true, true, true, "A,6,10: hard 17, the Ace only 1"},
        {12, true, false, false, "A,A,10: hard 12"},
        {22, false, false, true, "busted"},
        {11, true, false, true, "A,10: 21"},
    };
    for (const StandCase& c : cases) {
        EXPECT_EQ(dealerStands(c.hardTotal, c.holdsAce, c.hitsSoft17), c.stands) << c.hand;
    }
}

TEST(DealerRules, PeeksUnderTheCardsTheHouseNames) {
    for (int up = 1; up <= 10; ++up) {
        EXPECT_FALSE(dealerPeeks(PeekRule::Never, up)) << up;
        EXPECT_EQ(dealerPeeks(PeekRule::UnderAce, up), up == 1) << up;
        EXPECT_EQ(dealerPeeks(PeekRule::UnderAceOrTen, up), up == 1 || up == 10) << up;
    }
}

} // namespace
} // namespace brelvan
