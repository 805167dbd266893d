/*
 * Tests how the table engine plays the dealer's hand and settles the round. The fixture's view
 * records dealt cards, log entries, statuses and messages. Each test deals a fixed card order
 * through deal(), then moves the engine with stand, hitOrDeal or doubleDown. It then checks those
 * records, the table money, the bet left on the spot and the statistics results. Two parameterised
 * suites cover the dealer's drawing rule and the settling of one hand. The remaining tests cover
 * card placement, counting, a pushed stake carried into the next round, and the finished round
 * staying on the felt until the player moves on.
 */
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

class DealerHandTest : public EngineTest {
protected:
    // With insurance off, no question is asked at the deal. With no peek, a dealer blackjack shows
    // only when the dealer plays. Every test then starts with 10 committed, which the expected
    // sums show as 90 left at the table.
    DealerHandTest() {
        rules.houseRules.insurance = 0;
        rules.houseRules.dealerPeeks = PeekRule::Never;
        startWithBet(10);
    }

    // Names of the dealer's cards as they are now, read after the round to see the final hand.
    std::vector<std::string> dealerCards() const {
        std::vector<std::string> names;
        for (const Card& card : engine().dealerHand()) {
            names.push_back(card.name);
        }
        return names;
    }
};

// One row of the drawing test: hitSoft17 sets the house rule, and dealerCards is how many cards
// the dealer ends with, counting the up card and the hole card.
struct DrawCase {
    const char* name;
    std::vector<std::string> cards; // player 10, up card, player 10, hole card, draws
    bool hitSoft17;
    int dealerCards;
};

class DealerDrawTest : public DealerHandTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DealerDrawTest, DrawsToTheHouseRule) {
    rules.houseRules.dealerHitsSoft17 = GetParam().hitSoft17 ? 1 : 0;
    // The dealer's hand is cleared with the felt at the end of the round; keep what it held.
    int dealerCardsSeen = 0;
    deal(GetParam().cards);
    ASSERT_TRUE(engine().handInPlay());
    // The player stands on two cards, so every card dealt after this point is a dealer draw; 2 is
    // added for the up card and the hole card.
    const std::size_t before = view.dealt.size();
    engine().stand();
    dealerCardsSeen = 2 + static_cast<int>(view.dealt.size() - before);
    EXPECT_EQ(dealerCardsSeen, GetParam().dealerCards);
}

// Worked row: in SoftSeventeenOfThreeCards the dealer holds 5 and an ace (soft 16) and draws an
// ace to a soft 17. It stands there with three cards, or under the rule draws the 10 to a hard 17
// and ends with four.
INSTANTIATE_TEST_SUITE_P(
    Hands, DealerDrawTest,
    ::testing::Values(
        DrawCase{"SoftSeventeenStands", {"10C", "AD", "QH", "6S", "3C"}, false, 2},
        DrawCase{"SoftSeventeenHitsUnderTheRule", {"10C", "AD", "QH", "6S", "3C"}, true, 3},
        DrawCase{"HardSeventeenWithAnAceStands", {"10C", "10D", "QH", "6S", "AC", "5C"}, false, 3},
        DrawCase{"HardSeventeenWithAnAceStandsUnderTheRule",
                 {"10C", "10D", "QH", "6S", "AC", "5C"},
                 true,
                 3},
        DrawCase{
            "SoftSeventeenOfThreeCardsStands", {"10C", "5D", "QH", "AS", "AC", "10H"}, false, 3},
        DrawCase{"SoftSeventeenOfThreeCardsHitsUnderTheRule",
                 {"10C", "5D", "QH", "AS", "AC", "10H"},
                 true,
                 4},
        DrawCase{"SixteenDraws", {"10C", "10D", "QH", "6S", "2C"}, false, 3},
        DrawCase{"SeventeenStands", {"10C", "10D", "QH", "7S", "2C"}, false, 2},
        DrawCase{"SoftSixteenDraws", {"10C", "AD", "QH", "5S", "2C", "KC"}, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// rule, when set, changes the settings before the deal; status is the last status text shown;
// onSpot is what remains on the betting spot.
struct SettleCase {
    const char* name;
    std::vector<std::string> cards;
    std::function<void(settings::Settings&)> rule;
    const char* status;
    std::int32_t tableMoney; // after the round, with the bet of 10 taken back
    std::int32_t onSpot;
};

class SettlementTest : public DealerHandTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettlementTest, SettlesTheHand) {
    // noRule is an empty function, so rows with no house-rule change skip this.
    if (GetParam().rule) {
        GetParam().rule(rules);
    }
    deal(GetParam().cards);
    // A deal can settle the hand by itself, so the player stands only while the hand is still in
    // play.
    if (engine().handInPlay()) {
        engine().stand();
    }
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), GetParam().status);
    EXPECT_EQ(engine().tableMoney(), GetParam().tableMoney);
    EXPECT_EQ(betOnSpot(), GetParam().onSpot);
    int settlements = statistics.count(players::Result::Win) +
                      statistics.count(players::Result::Loss) +
                      statistics.count(players::Result::Push);
    EXPECT_EQ(settlements, 1) << "the hand is settled once";
}

const auto noRule = std::function<void(settings::Settings&)>();

// Worked rows: PlayerHigher has 20 against 19 and ends at 110, the 90 left after the bet plus 20.
// Tie ends at 90 with the 10 still on the spot.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettlementTest,
    ::testing::Values(
        SettleCase{"PlayerHigher", {"10C", "10D", "KH", "9S"}, noRule, "Player Wins", 110, 0},
        SettleCase{"DealerHigher", {"10C", "10D", "8H", "9S", "KC"}, noRule, "Dealer Wins", 90, 0},
        SettleCase{"Tie", {"10C", "10D", "KH", "KS"}, noRule, "Push", 90, 10},
        SettleCase{"TieLostByHouseRule",
                   {"10C", "10D", "KH", "KS"},
                   [](auto& r) { r.houseRules.playerLosesTies = 1; },
                   "Dealer Wins",
                   90,
                   0},
        SettleCase{"DealerBusts", {"10C", "10D", "6H", "6S", "KC"}, noRule, "Dealer Busts", 110, 0},
        SettleCase{"BlackjackAgainstALateDealerBlackjackPushes",
                   {"AC", "KD", "QH", "AS"},
                   [](auto& r) { r.houseRules.dealerPeeks = PeekRule::UnderAce; },
                   "Push",
                   90,
                   10}),
    [](const auto& info) { return std::string(info.param.name); });

// The dealer's cards lie side by side from his up-card, each drawn card to the right of the
// last, and the hole card turns where it was dealt.
TEST_F(DealerHandTest, TheDealersCardsLieInARowToTheRight) {
    deal({"10C", "2D", "8H", "3S", "4C", "KH"}); // the dealer draws a 4 and a King to 19
    engine().stand();
    std::vector<std::string> dealerPlaces;
    for (const std::string& entry : view.log) {
        // Only deal and draw entries ending in ,60 are kept, each cut to its verb and its last
        // word.
        if (entry.ends_with(",60") && (entry.starts_with("deal ") || entry.starts_with("draw "))) {
            dealerPlaces.push_back(entry.substr(0, 4) + entry.substr(entry.rfind(' ')));
        }
    }
    // The up card is dealt at 95 and the hole card at 125; the drawn 4 and King follow 20 apart at
    // 145 and 165.
    EXPECT_EQ(dealerPlaces, (std::vector<std::string>{"deal 95,60", "deal 125,60", "draw 125,60",
                                                      "deal 145,60", "deal 165,60"}));
    EXPECT_EQ(dealerCards().size(), 4U);
}

TEST_F(DealerHandTest, ThreeCardTwentyOnesPush) {
    deal({"10C", "5D", "5H", "6S", "6C", "KC"});
    // The player's 15 takes the 6 for 21, and the hand ends without a stand; the dealer's 5 and 6
    // then draw the King to 21 as well.
    engine().hitOrDeal();
    EXPECT_FALSE(engine().handInPlay()) << "21 ends the hand";
    EXPECT_EQ(lastStatus(), "Push");
    EXPECT_EQ(betOnSpot(), 10);
}

TEST_F(DealerHandTest, ALateDealerBlackjackBeatsAThreeCardTwentyOne) {
    // The dealer's King up and ace below are not checked at the deal, so the player hits 15 to 21
    // before the blackjack is found.
    deal({"10C", "KD", "5H", "AS", "6C"});
    engine().hitOrDeal();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Dealer Wins");
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_EQ(engine().gameLosses(), 1);
}

TEST_F(DealerHandTest, APushLeavesTheStakeCommittedForTheNextRound) {
    deal({"10C", "10D", "KH", "KS"});
    engine().stand();
    EXPECT_TRUE(engine().betCommitted());
    EXPECT_EQ(engine().gamePushes(), 1);
    // The second deal takes no new stake: the pushed 10 stays committed, 90 is unchanged, and the
    // win adds 20 for 110.
    deal({"10C", "9D", "KH", "7S"});
    EXPECT_TRUE(engine().handInPlay());
    EXPECT_EQ(engine().tableMoney(), 90) << "no second commitment";
    engine().stand();
    EXPECT_EQ(engine().tableMoney(), 110);
}

TEST_F(DealerHandTest, ADealerBlackjackFoundLateShowsItsMessageWithoutPeeking) {
    deal({"10C", "KD", "QH", "AS"});
    engine().stand();
    EXPECT_TRUE(messageShown("Dealer has BlackJack."));
    EXPECT_EQ(view.count("wait for guide"), 1);
}

TEST_F(DealerHandTest, ADoubledHandKeepsHalfItsStakeAgainstALateBlackjack) {
    rules.houseRules.dealerPeeks = PeekRule::UnderAce; // no peek under a ten
    deal({"5C", "KD", "5H", "AS", "10C"});
    ASSERT_TRUE(engine().handInPlay());
    // Statuses are cleared so that only those produced by the double are checked.
    view.statuses.clear();
    engine().doubleDown();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_FALSE(messageShown("Dealer has BlackJack.")) << "peeking was the house rule";
    EXPECT_TRUE(view.statuses.empty()) << "no status text for this loss";
    EXPECT_EQ(engine().tableMoney(), 90) << "20 on the table, 10 kept and taken back";
    EXPECT_EQ(engine().gameLosses(), 1);
}

TEST_F(DealerHandTest, TheSameDoubleWithoutPeekingShowsTheBlackjack) {
    deal({"5C", "KD", "5H", "AS", "10C"});
    engine().doubleDown();
    EXPECT_TRUE(messageShown("Dealer has BlackJack."));
    EXPECT_EQ(engine().tableMoney(), 90);
}

TEST_F(DealerHandTest, TheHoleCardIsCountedOnceAsItTurns) {
    rules.selections.countingMode = true;
    // As the expected sums read these values, a 10 or a King counts -1, a 5 or a 6 counts 1 and a
    // 9 counts 0; the game is started again after counting is switched on.
    count.values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    newGame();
    placeBet(10);
    deal({"10C", "5D", "9H", "6S", "KC"});
    // Only the player's 10 and 9 and the dealer's 5 are counted at the deal; the hole 6 is not
    // yet.
    EXPECT_EQ(count.runningCount, -1 + 1 + 0);
    engine().stand();
    EXPECT_EQ(count.runningCount, 0 + 1 - 1) << "hole 6 and drawn king";
}

TEST_F(DealerHandTest, WinningAndLosingStatistics) {
    deal({"10C", "10D", "KH", "9S"});
    engine().stand();
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"0+", "1", "5", "5", "5"}))
        << "the win, the balances as the round ends, and the stake taken back";
}

} // namespace
} // namespace brelvan::test

namespace brelvan::test {
namespace {

// A result that cannot be read is a wrong result for a trainer: the round's cards and totals
// stay until the player moves on to the next bet or deal.
TEST_F(DealerHandTest, TheFinishedRoundStaysOnTheFeltUntilTheNextBetOrDeal) {
    // moveOn is the player's action that leaves the finished round; each case restarts with a bet
    // of 10 and plays a round in which the dealer busts.
    struct Case {
        const char* name;
        std::function<void(EngineTest&)> moveOn;
    };
    for (const Case& c : std::vector<Case>{
             {"raise the bet",
              [](EngineTest& t) {
                  t.engine().adjustBet(table::TableEngine::BetAdjustment::AddChip, 5);
              }},
             {"deal",
              [](EngineTest& t) {
                  t.deal({"9C", "10D", "9H", "8S"});
              }},
         }) {
        SCOPED_TRACE(c.name);
        startWithBet(10);
        deal({"10C", "10D", "8H", "6S", "KC"});
        // Records are cleared here so that the clear-felt counts see only what the stand and the
        // move on do.
        view.clearRecords();
        engine().stand(); // the dealer draws to 26
        EXPECT_EQ(engine().phase(), table::Phase::RoundOver);
        EXPECT_EQ(engine().dealerHand().count(), 3) << "the dealer's final hand is shown";
        EXPECT_EQ(view.count("clear felt"), 0);
        c.moveOn(*this);
        EXPECT_NE(engine().phase(), table::Phase::RoundOver);
        EXPECT_GE(view.count("clear felt"), 1);
    }
}

} // namespace
} // namespace brelvan::test
