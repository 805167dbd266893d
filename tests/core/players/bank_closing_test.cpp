/*
 * Checks decideBankClosing, which settles what the table does when the bank window closes: keep
 * the game, start a new one, refuse a change of player, or ask for a player. Each case compares
 * the state at closing with Opening. The stake is read through a callback only when the decision
 * needs it.
 */
#include "core/players/bank_closing.h"

#include <gtest/gtest.h>

namespace brelvan::players {
namespace {

struct ClosingCase {
    const char* name;
    // Going by the case names, the fields are: a current player exists, that player's name, the
    // opening player still exists, a hand is in play, statistics were reset, and the table money.
    BankAtClose now;
    // This is what the stake reader returns, compared against Opening's stake of 100.
    std::int32_t storedStake;
    BankClosing expected;
};

// The window opened for Ann with a stake of 100 and 40 on the table.
const BankOpening Opening{"Ann", 100, 40};

TEST(BankClosingTest, TheGameGoesOnOnlyWhenNothingThatMattersChanged) {
    // A new player in mid-hand is refused unless Ann was deleted, which forces a new game. Ann
    // with the same stake and table money keeps the game even while a hand is in play.
    const ClosingCase cases[] = {
        {"no current player", {false, "", true, false, false, 40}, 100, BankClosing::AskForPlayer},
        {"another player during a hand",
         {true, "Bob", true, true, false, 40},
         100,
         BankClosing::RefusePlayerChange},
        {"another player during a hand, Ann deleted",
         {true, "Bob", false, true, false, 40},
         100,
         BankClosing::NewGame},
        {"another player between hands",
         {true, "Bob", true, false, false, 40},
         100,
         BankClosing::NewGame},
        {"nothing changed", {true, "Ann", true, true, false, 40}, 100, BankClosing::KeepGame},
        {"the stake changed", {true, "Ann", true, false, false, 40}, 25, BankClosing::NewGame},
        {"the table money changed",
         {true, "Ann", true, false, false, 0},
         100,
         BankClosing::NewGame},
        {"statistics reset", {true, "Ann", true, false, true, 40}, 100, BankClosing::NewGame},
    };
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decideBankClosing(Opening, c.now, [&] { return c.storedStake; }), c.expected);
    }
}

TEST(BankClosingTest, AnUnreadableStakeCountsAsAResetPlayersStake) {
    const BankAtClose now{true, "Ann", true, false, false, 40};
    // An opening stake of ResetStake matches the 0 that an unreadable stake yields, so the game
    // goes on; an opening stake of 50 does not match.
    EXPECT_EQ(decideBankClosing({"Ann", ResetStake, 40}, now, [] { return 0; }),
              BankClosing::KeepGame);
    EXPECT_EQ(decideBankClosing({"Ann", 50, 40}, now, [] { return 0; }), BankClosing::NewGame);
}

TEST(BankClosingTest, TheStakeIsReadOnlyWhenTheDecisionNeedsIt) {
    int reads = 0;
    const auto stake = [&reads] {
        ++reads;
        return 100;
    };
    decideBankClosing(Opening, {true, "Bob", true, false, false, 40}, stake);
    decideBankClosing(Opening, {false, "", true, false, false, 40}, stake);
    // With another player or with none, the outcome does not depend on the stake, so the stake is
    // never read.
    EXPECT_EQ(reads, 0);
    decideBankClosing(Opening, {true, "Ann", true, false, false, 40}, stake);
    // Only an unchanged player makes the stake matter, so that case reads it exactly once.
    EXPECT_EQ(reads, 1);
}

} // namespace
} // namespace brelvan::players
