/*
 * Tests the two side bets through the engine: a one-unit bet paid by the sevens among the player's
 * cards, and an over/under bet settled on the first two player cards. SideBetTest::start picks the
 * side-bet rule and deck count, turns insurance off and starts a new game, so side bets are placed
 * before placeBet and the deal. Results are checked through the view's recorded amounts, lights
 * and messages, the statistics counts, the table money and the stored bank balance, and the stake
 * must clear when the round ends.
 */
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

class SideBetTest : public EngineTest {
protected:
    void start(int sidebet, int decks = 1) {
        // The rule comes in as a plain number; the tests below use 2 for the sevens bet and 3 for
        // over/under.
        rules.houseRules.sideBet = static_cast<SideBetRule>(sidebet);
        rules.options.decks = static_cast<std::int16_t>(decks);
        rules.houseRules.insurance = false;
        newGame();
    }
};

struct SevensCase {
    const char* name;
    int decks;
    std::vector<std::string> cards;
    // hits is the number of hitOrDeal calls that draw further listed cards; prize is the dollar
    // amount the view must record exactly once.
    int hits;
    std::int32_t prize;
};

class SuperSevensTest : public SideBetTest, public ::testing::WithParamInterface<SevensCase> {};

TEST_P(SuperSevensTest, PaysItsPrizeOnce) {
    // The first increase moves one unit off the table, 100 to 99, before the main bet is placed.
    start(2, GetParam().decks);
    engine().increaseSideBet();
    EXPECT_EQ(engine().tableMoney(), 99);
    EXPECT_EQ(view.sideBetAmounts, "$1");
    placeBet(10);
    deal(GetParam().cards);
    for (int i = 0; i < GetParam().hits; ++i) {
        engine().hitOrDeal();
    }
    if (engine().handInPlay()) {
        engine().stand();
    }
    // The prize line is matched as text, so a prize paid again at the round's end would count
    // twice.
    EXPECT_EQ(view.count("super sevens amount $" + std::to_string(GetParam().prize)), 1)
        << "paid once";
    EXPECT_EQ(statistics.count(players::Result::SuperSevensWin), 1 + GetParam().hits)
        << "a pair of sevens pays before a third";
    EXPECT_EQ(engine().sideBetStake(), 0) << "cleared with the round";
    EXPECT_EQ(view.sideBetAmounts, "$0");
}

// The prizes follow the player's cards (first and third, then hits): a seven with a king pays 3,
// two sevens 50, two of one suit 100, three sevens 500 and three of one suit 5000; the same-suit
// rows use 2 and 4 decks so that the shoe can hold repeated sevens of clubs.
INSTANTIATE_TEST_SUITE_P(
    Prizes, SuperSevensTest,
    ::testing::Values(SevensCase{"SevenAndKing", 1, {"7C", "10D", "KH", "8S"}, 0, 3},
                      SevensCase{"TwoSevensOfOneSuit", 2, {"7C", "10D", "7C", "8S"}, 0, 100},
                      SevensCase{"TwoSevens", 1, {"7H", "10D", "7S", "8S"}, 0, 50},
                      SevensCase{"ThreeSevens", 1, {"7H", "10D", "7S", "8S", "7D"}, 1, 500},
                      SevensCase{
                          "ThreeSevensOfOneSuit", 4, {"7C", "10D", "7C", "8S", "7C"}, 1, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// Side-bet results are stored as every other result is: a New Game would lose them otherwise.
TEST_F(SideBetTest, SideBetResultsReachTheBank) {
    // One round's side bet, over/under choice and cards, with the table money and change in stored
    // balance expected once the player stands.
    struct Case {
        const char* name;
        int sidebet;
        bool over;
        std::vector<std::string> cards;
        std::int32_t tableMoney, storedBalance; // the bank as a change
        players::Result result;
    };
    // In the over/under rows 9 + 8 = 17 is over, so Over returns its 5 plus 5 won while Under
    // loses the 5; the dealer's 10 + 8 beats 17 in every row, so the 10 main bet is always lost.
    for (const Case& c : std::vector<Case>{
             // 17 against 18: the main bet of 10 is lost; the seven won 3 for a stake of 1
             {"SevensWin",
              2,
              false,
              {"7C", "10D", "KH", "8S"},
              100 - 1 - 10 + 3,
              -10 + 3 - 1,
              players::Result::SuperSevensWin},
             {"SevensLoss",
              2,
              false,
              {"9C", "10D", "8H", "8S"},
              100 - 1 - 10,
              -10 - 1,
              players::Result::SuperSevensLoss},
             {"OverWins",
              3,
              true,
              {"9C", "10D", "8H", "8S"},
              100 - 5 - 10 + 10,
              -10 + 5,
              players::Result::OverUnderWin},
             {"UnderLoses",
              3,
              false,
              {"9C", "10D", "8H", "8S"},
              100 - 5 - 10,
              -10 - 5,
              players::Result::OverUnderLoss},
         }) {
        SCOPED_TRACE(c.name);
        start(c.sidebet);
        // The balance is read after start() so that only this round's results are measured.
        const std::int32_t bank = engine().storedBalance();
        engine().chooseOverUnder(c.over ? table::OverUnder::Over : table::OverUnder::Under);
        engine().increaseSideBet();
        placeBet(10);
        // Calls are cleared after betting so each row counts only what its own deal reports.
        statistics.calls.clear();
        deal(c.cards);
        engine().stand();
        EXPECT_EQ(engine().tableMoney(), c.tableMoney);
        EXPECT_EQ(engine().storedBalance() - bank, c.storedBalance);
        EXPECT_EQ(statistics.count(c.result), 1);
    }
}

TEST_F(SideBetTest, AFirstCardOtherThanSevenLosesAtTheDeal) {
    start(2);
    engine().increaseSideBet();
    placeBet(10);
    // A 9C as first player card ends the sevens chance during the deal, so the loss is counted and
    // its light shown before the player acts.
    deal({"9C", "10D", "7H", "8S"});
    EXPECT_EQ(statistics.count(players::Result::SuperSevensLoss), 1);
    // sideBetAmount still reports the 1 placed even though the bet is already lost.
    EXPECT_EQ(engine().sideBetAmount(), 1);
    EXPECT_TRUE(view.everLit(&table::Felt::SideBetLights::superSevensLost));
    engine().stand();
    EXPECT_EQ(statistics.count(players::Result::SuperSevensWin), 0);
    // Only the side stake and the main bet are gone, since the dealer's 18 beats 9 + 7 = 16.
    EXPECT_EQ(engine().tableMoney(), 100 - 1 - 10);
}

TEST_F(SideBetTest, TheThreeSevenWinIsAnnounced) {
    start(2);
    engine().increaseSideBet();
    placeBet(10);
    // 7H and 7S are the player's first two cards, and the hit brings the 7D.
    deal({"7H", "10D", "7S", "8S", "7D"});
    engine().hitOrDeal();
    EXPECT_TRUE(messageShown("$500 Super Sevens Winner!"));
    EXPECT_TRUE(std::count(view.sounds.begin(), view.sounds.end(), "\\win.wav"));
    EXPECT_EQ(statistics.count(players::Result::SuperSevensWin), 2)
        << "the pair of sevens, then the third";
}

TEST_F(SideBetTest, SuperSevensIsOneUnit) {
    start(2);
    engine().increaseSideBet();
    // The second increase and the second decrease change nothing: the bet stays at one unit and
    // never goes below zero.
    engine().increaseSideBet();
    EXPECT_EQ(engine().sideBetStake(), 1);
    EXPECT_EQ(engine().tableMoney(), 99);
    engine().decreaseSideBet();
    engine().decreaseSideBet();
    EXPECT_EQ(engine().sideBetStake(), 0);
    EXPECT_EQ(engine().tableMoney(), 100);
}

struct OverUnderCase {
    const char* name;
    bool over;
    std::vector<std::string> cards;
    bool wins;
};

class OverUnderTest : public SideBetTest, public ::testing::WithParamInterface<OverUnderCase> {};

TEST_P(OverUnderTest, SettlesOnTheFirstTwoCards) {
    start(3);
    engine().chooseOverUnder(GetParam().over ? table::OverUnder::Over : table::OverUnder::Under);
    engine().increaseSideBet();
    placeBet(10);
    deal(GetParam().cards);
    // A hand that ends at the deal, such as the A + K blackjack, is stood only while still in
    // play.
    if (engine().handInPlay()) {
        engine().stand();
    }
    using players::Result;
    EXPECT_EQ(statistics.count(GetParam().wins ? Result::OverUnderWin : Result::OverUnderLoss), 1);
    EXPECT_EQ(statistics.count(GetParam().wins ? Result::OverUnderLoss : Result::OverUnderWin), 0);
    EXPECT_EQ(view.everLit(&table::Felt::SideBetLights::overUnderWon), GetParam().wins);
    EXPECT_EQ(view.everLit(&table::Felt::SideBetLights::overUnderLost), !GetParam().wins);
}

// Thirteen loses either way, 14 or more wins Over and 12 or less wins Under; A + K counts the ace
// as 1, making 11.
INSTANTIATE_TEST_SUITE_P(
    Totals, OverUnderTest,
    ::testing::Values(OverUnderCase{"ThirteenLosesOver", true, {"6C", "10D", "7H", "8S"}, false},
                      OverUnderCase{"ThirteenLosesUnder", false, {"6C", "10D", "7H", "8S"}, false},
                      OverUnderCase{"ElevenWinsUnder", false, {"AC", "10D", "KH", "8S"}, true},
                      OverUnderCase{"FourteenWinsOver", true, {"7C", "10D", "7H", "8S"}, true},
                      OverUnderCase{"FourteenLosesUnder", false, {"7C", "10D", "7H", "8S"}, false},
                      OverUnderCase{"TwelveWinsUnder", false, {"5C", "10D", "7H", "8S"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideBetTest, AWonOverUnderBetPaysEvenMoneyOnce) {
    start(3);
    engine().chooseOverUnder(table::OverUnder::Over);
    engine().increaseSideBet();
    placeBet(10);
    // 7 + 7 = 14 wins Over at the deal, and the KC then busts the hand.
    deal({"7C", "10D", "7H", "8S", "KC"});
    engine().hitOrDeal(); // busts: the side bet is looked at again at the round's end
    EXPECT_EQ(statistics.count(players::Result::OverUnderWin), 1);
    // The 5 stake plus 5 won come back only once: 100 - 5 - 10 + 10 = 95.
    EXPECT_EQ(engine().tableMoney(), 100 - 5 - 10 + 10);
}

TEST_F(SideBetTest, TheOverUnderBetNeverExceedsTheCommittedBet) {
    start(3);
    // The main bet of 10 is placed first; over/under rises 5 at a time up to that bet, and the
    // third increase is refused, leaving 100 - 10 - 10 = 80.
    placeBet(10);
    engine().increaseSideBet();
    engine().increaseSideBet();
    EXPECT_EQ(engine().sideBetStake(), 10);
    engine().increaseSideBet();
    EXPECT_EQ(view.messages.back(), "Your side bet can't be greater than your regular bet.");
    EXPECT_EQ(engine().sideBetStake(), 10);
    EXPECT_EQ(engine().tableMoney(), 80);
}

TEST_F(SideBetTest, TheOverUnderStepsByTheBetIncrement) {
    start(3);
    // The step here is 5, and the first increase shows the mark on Under.
    engine().increaseSideBet();
    EXPECT_TRUE(view.overUnderMarkVisible);
    EXPECT_FALSE(view.overUnderOver) << "Under is the first choice";
    EXPECT_EQ(engine().sideBetStake(), 5);
    engine().decreaseSideBet();
    EXPECT_EQ(engine().sideBetStake(), 0);
    EXPECT_FALSE(view.overUnderMarkVisible);
    EXPECT_EQ(engine().tableMoney(), 100);
}

TEST_F(SideBetTest, ChangingTheSideBetRuleReturnsAStakeNotYetPlayed) {
    start(3);
    engine().chooseOverUnder(table::OverUnder::Over);
    // With no round under way, moving the rule away from over/under hands back the 5 stake and
    // restores 100.
    engine().increaseSideBet();
    ASSERT_EQ(engine().tableMoney(), 95);
    rules.houseRules.sideBet = SideBetRule::SuperSevens;
    engine().sideBetRuleChanged();
    EXPECT_EQ(engine().sideBetStake(), 0);
    EXPECT_EQ(engine().tableMoney(), 100);
    EXPECT_EQ(view.sideBetAmounts, "$0");
    EXPECT_FALSE(view.overUnderMarkVisible);
}

TEST_F(SideBetTest, ARoundUnderWaySettlesItsSideBetUnderTheRuleItWasDealtWith) {
    start(2);
    engine().increaseSideBet();
    placeBet(10);
    deal({"7H", "10D", "7S", "8S", "7D"});
    // Switching the side bet off mid-round leaves the stake in play, so the 7D hit still pays 500.
    rules.houseRules.sideBet = SideBetRule::Off;
    engine().sideBetRuleChanged();
    EXPECT_EQ(engine().sideBetStake(), 1) << "the stake stays in the round";
    engine().hitOrDeal();
    EXPECT_EQ(view.count("super sevens amount $500"), 1) << "the third seven still wins";
}

TEST_F(SideBetTest, SideBetsWaitForTheRoundToEnd) {
    start(3);
    placeBet(10);
    deal({"7C", "10D", "7H", "8S"});
    // Once the cards are out, raising the side bet and changing the choice have no effect until
    // the round ends.
    engine().increaseSideBet();
    EXPECT_EQ(engine().sideBetStake(), 0);
    engine().chooseOverUnder(table::OverUnder::Over);
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Under)
        << "the choice is fixed once the cards are dealt";
    engine().stand();
    engine().chooseOverUnder(table::OverUnder::Over);
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Over)
        << "and free again for the next round";
}

TEST_F(SideBetTest, LetItRideKeepsTheWinningsOnTheSpot) {
    // With let it ride on, 10 + K = 20 beats the dealer's 18, and the winnings stay on the spot as
    // a bet of 20 instead of going back to the 90 at the table.
    rules.options.letItRide = 1;
    start(1);
    placeBet(10);
    deal({"10C", "10D", "KH", "8S"});
    engine().stand();
    EXPECT_EQ(betOnSpot(), 20);
    EXPECT_EQ(engine().tableMoney(), 90);
}

} // namespace
} // namespace brelvan::test
