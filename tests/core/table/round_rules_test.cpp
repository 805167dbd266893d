/*
 * Tests settleHand, which decides a finished hand from the player's and dealer's totals, their
 * blackjack flags and two house rules. Each SettleCase is one row: it sets playerLosesTies and
 * blackjackAutoWin on a default HouseRules and compares the returned HandSettlement with the
 * expected one, whose second value marks a blackjack paid 3 to 2.
 */
#include "core/table/round_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brelvan::table {
namespace {

struct SettleCase {
    const char* name;
    int player;
    bool playerBlackjack;
    int dealer;
    bool dealerBlackjack;
    bool playerLosesTie;
    bool blackjackAutoWin;
    HandSettlement expected;
};

// Prints only the case name in failure output instead of gtest's byte dump of the struct.
void PrintTo(const SettleCase& c, std::ostream* os) {
    *os << c.name;
}

class SettleHandTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleHandTest, SettlesAgainstTheDealer) {
    const SettleCase& c = GetParam();
    HouseRules rules;
    rules.playerLosesTies = c.playerLosesTie;
    rules.blackjackAutoWin = c.blackjackAutoWin;
    EXPECT_EQ(settleHand(rules, c.player, c.playerBlackjack, c.dealer, c.dealerBlackjack),
              c.expected);
}

// Shorthand for the common outcomes; the true in BlackjackWin is the blackjack payout flag.
constexpr HandSettlement Win{Settlement::PlayerWins};
constexpr HandSettlement BlackjackWin{Settlement::PlayerWins, true};
constexpr HandSettlement Push{Settlement::Push};
constexpr HandSettlement Loss{Settlement::DealerWins};

// A player bust is checked before the dealer's total, so 22 loses even against 23. A dealer
// blackjack flagged against a bust, a 20 or a 21 of several cards gets its own late outcome. Ties
// push unless playerLosesTies is set, yet two 21s of several cards push even then. A player
// blackjack beats any 21 of several cards, and beats a dealer blackjack only under
// blackjackAutoWin.
INSTANTIATE_TEST_SUITE_P(
    Hands, SettleHandTest,
    ::testing::Values(
        SettleCase{"BustLosesEvenWhenTheDealerBusts",
                   22,
                   false,
                   23,
                   false,
                   false,
                   false,
                   {Settlement::Bust}},
        SettleCase{"BustAgainstALateBlackjackLosesTheFirstBetOnly",
                   24,
                   false,
                   21,
                   true,
                   false,
                   false,
                   {Settlement::BustAgainstLateBlackjack}},
        SettleCase{"DealerBustPaysEvenMoney",
                   15,
                   false,
                   22,
                   false,
                   false,
                   false,
                   {Settlement::DealerBusts}},
        SettleCase{"DealerBustPaysABlackjack3To2",
                   21,
                   true,
                   26,
                   false,
                   false,
                   false,
                   {Settlement::DealerBusts, true}},
        SettleCase{"HigherTotalWins", 20, false, 19, false, false, false, Win},
        SettleCase{"BlackjackBeatsA20", 21, true, 20, false, false, false, BlackjackWin},
        SettleCase{"LowerTotalLoses", 17, false, 18, false, false, false, Loss},
        SettleCase{"BelowALateBlackjack",
                   20,
                   false,
                   21,
                   true,
                   false,
                   false,
                   {Settlement::BelowLateBlackjack}},
        SettleCase{"TieIsAPush", 18, false, 18, false, false, false, Push},
        SettleCase{"TieLosesWhenTheHouseSaysSo", 18, false, 18, false, true, false, Loss},
        SettleCase{"Tied21sOfSeveralCardsPush", 21, false, 21, false, true, false, Push},
        SettleCase{"21AgainstALateBlackjackLoses",
                   21,
                   false,
                   21,
                   true,
                   false,
                   false,
                   {Settlement::TwentyOneAgainstLateBlackjack}},
        SettleCase{"BlackjacksPush", 21, true, 21, true, false, false, Push},
        SettleCase{"BlackjackBeatsABlackjackWhenItAlwaysWins", 21, true, 21, true, false, true,
                   BlackjackWin},
        SettleCase{"BlackjackBeatsA21OfSeveralCards", 21, true, 21, false, true, false,
                   BlackjackWin}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelvan::table
