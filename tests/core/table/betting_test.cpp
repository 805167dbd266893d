/*
 * Exercises TableEngine's betting through the EngineTest fixture, which records what the engine
 * shows on its view, the statistics it reports and the settings it saves. Tests start games with
 * or without a selected player; place, commit, adjust and remove bets; abandon games as a tour
 * does; and close the table or start new games during a round. They check the money at the table,
 * the chips on the spot and rack, and the questions and messages shown. TableStaging sets the
 * table money and current bet directly where a case needs them.
 */
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

using BettingTest = EngineTest;

// Without a player the table brings 100 and the bet starts at 5, the table minimum that the
// adjustment and refusal tests also rely on.
TEST_F(BettingTest, ANewGameWithoutAPlayerBringsAHundred) {
    engine().newGame();
    EXPECT_TRUE(engine().gameActive());
    EXPECT_EQ(engine().tableMoney(), 100);
    EXPECT_EQ(engine().currentBet(), 5);
    EXPECT_EQ(view.betLabel, 5);
    EXPECT_EQ(view.balance, 100);
    EXPECT_EQ(view.rack.totalValue(), 100);
    EXPECT_EQ(view.gambler, "None");
    EXPECT_EQ(view.decks, "1 Deck");
    EXPECT_EQ(view.wins, "0 - 0 - 0");
    EXPECT_EQ(view.statuses.back(), "Bets Please...");
    EXPECT_EQ(view.messages.back(),
              "Good Luck Playing Brelvan.|Welcome to Brelvan.|Good Luck!|Have Fun!");
    EXPECT_TRUE(view.markerVisible);
}

// Notice 5 shows on a new game only while the notice rule asks for it and the view is not touring.
TEST_F(BettingTest, TheNoPlayerNoticeShowsWhileItIsWanted) {
    rules.notices.noCurrentPlayer = true;
    engine().newGame();
    EXPECT_EQ(view.notices, std::vector<int>{5});
    view.touring = true;
    view.notices.clear();
    engine().newGame();
    EXPECT_TRUE(view.notices.empty()) << "not during a tour";
}

TEST_F(BettingTest, ATourGivesUpTheRoundWithoutSettlingIt) {
    startWithBet(10);
    deal({"9C", "7D", "8H", "KS"});
    ASSERT_TRUE(engine().handInPlay());
    // The money is read with the round in play, so the bet is already out of it; abandoning must
    // leave this figure unchanged.
    const std::int32_t money = engine().tableMoney();
    view.clearRecords();
    engine().abandonGame();
    EXPECT_FALSE(engine().gameActive());
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(engine().tableMoney(), money) << "the bet is neither paid nor collected";
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(engine().canAdjustBet()) << "no game until a new one starts";
    // Nothing of the round stays to look like a game in play.
    EXPECT_EQ(lastStatus(), "Start a New Game");
    EXPECT_EQ(view.betSpot.count(), 0);
    EXPECT_EQ(view.betLabel, 0);
    EXPECT_EQ(view.handTotals, "");
    EXPECT_FALSE(view.handTotalsVisible);
}

// Between rounds the bet on the spot is the player's money still: a tour hands it back, as a
// new game would, whether it was committed or left riding on a win.
TEST_F(BettingTest, ATourBetweenRoundsReturnsTheBetOnTheSpot) {
    const struct {
        const char* name;
        bool letItRide;
        std::vector<std::string> round; // none: the bet is committed and not dealt
    } cases[] = {
        {"a committed bet", false, {}},
        {"a blackjack left riding", true, {"AC", "10D", "KH", "8S"}},
    };
    for (const auto& c : cases) {
        rules.options.letItRide = c.letItRide;
        startWithBet(10);
        if (!c.round.empty()) {
            deal(c.round);
            ASSERT_FALSE(engine().handInPlay()) << c.name;
        }
        // The figure taken here must equal the table money afterwards, with the spot empty, so the
        // whole bet goes back.
        const std::int32_t before = wealth();
        ASSERT_GT(betOnSpot(), 0) << c.name;
        // Cleared so that the single Result::None record checked below is the one abandonGame
        // makes.
        statistics.calls.clear();
        engine().abandonGame();
        EXPECT_EQ(betOnSpot(), 0) << c.name;
        EXPECT_EQ(engine().tableMoney(), before) << c.name << ": the bet is back in the money";
        EXPECT_EQ(statistics.count(players::Result::None), 1)
            << c.name << ": the balance is recorded";
        EXPECT_EQ(lastStatus(), "Start a New Game") << c.name;
        EXPECT_EQ(view.betSpot.count(), 0) << c.name;
    }
}

// The totals line belongs to the cards: a new game (also the one a play-set switch starts)
// clears it with the felt, after a finished round and during one alike.
TEST_F(BettingTest, ANewGameClearsTheHandTotalsWithTheFelt) {
    for (const bool finished : {true, false}) {
        startWithBet(10);
        deal({"10C", "9D", "7H", "8S"});
        if (finished) {
            engine().stand();
        }
        // rfind from position 0 matches only at the start, a prefix test for the player's 10 + 7 =
        // 17.
        ASSERT_EQ(view.handTotals.rfind("Player: 17 vs Dealer: ", 0), 0U) << finished;
        engine().newGame();
        EXPECT_EQ(view.handTotals, "") << finished;
        EXPECT_FALSE(view.handTotalsVisible) << finished;
    }
}

TEST_F(BettingTest, APlayersStakeIsCappedByTheBalance) {
    selectPlayer(50, 100);
    engine().newGame();
    // A first argument of 50 to selectPlayer gives a table money of 50 instead of the 100 a new
    // game brings without a player.
    EXPECT_EQ(engine().tableMoney(), 50);
    EXPECT_EQ(engine().storedBalance(), 50);
    EXPECT_EQ(view.gambler, "Ann");
    EXPECT_EQ(view.messages.back(), "Good Luck Ann.|Welcome, Ann!");
    rules.options.decks = 6;
    engine().newGame();
    EXPECT_EQ(view.decks, "6 Decks");
}

TEST_F(BettingTest, ABrokenBankStartsNoGame) {
    selectPlayer(0, 100);
    engine().newGame();
    EXPECT_EQ(view.messages.back(), "Sorry, You have broken your bank.  You must deposit more "
                                    "money before you can continue.");
    // The shoe stays empty, so nothing can be dealt from it.
    EXPECT_EQ(engine().shoe()->count(), 0);
    view.clearRecords();
    engine().deal();
    EXPECT_FALSE(engine().handInPlay()) << "a deal without a shoe tries a new game again";
    EXPECT_EQ(view.messages.back(), "Sorry, You have broken your bank.  You must deposit more "
                                    "money before you can continue.");
    EXPECT_TRUE(view.dealt.empty());
}

// One bet adjustment: the money and bet staged before it, the chip action and its amount, and the
// bet expected after it.
struct AdjustCase {
    const char* name;
    std::int32_t tableMoney;
    std::int32_t currentBet;
    table::TableEngine::BetAdjustment adjustment;
    std::int32_t amount;
    std::int32_t expectedBet;
};

class AdjustBetTest : public EngineTest, public ::testing::WithParamInterface<AdjustCase> {};

// The values are staged after newGame, so they replace the ones the new game brought.
TEST_P(AdjustBetTest, KeepsTheBetWithinTheLimits) {
    newGame();
    table::TableStaging::setTableMoney(engine(), GetParam().tableMoney);
    table::TableStaging::setCurrentBet(engine(), GetParam().currentBet);
    engine().adjustBet(GetParam().adjustment, GetParam().amount);
    EXPECT_EQ(engine().currentBet(), GetParam().expectedBet);
    EXPECT_EQ(view.betLabel, GetParam().expectedBet);
}

constexpr auto Add = table::TableEngine::BetAdjustment::AddChip;
constexpr auto Remove = table::TableEngine::BetAdjustment::RemoveChip;

// The limits are 5, 10000 and the table money. An addition or removal that would leave the bet
// outside them is refused whole, not cut. For example, 9500 + 1000 = 10500 keeps 9500, and 5 + 100
// = 105 against 90 keeps 5, while 9000 + 1000 lands exactly on 10000 and is taken.
INSTANTIATE_TEST_SUITE_P(
    Chips, AdjustBetTest,
    ::testing::Values(AdjustCase{"RemovingToBelowTheMinimum", 100, 5, Remove, 5, 5},
                      AdjustCase{"RemovingToTheMinimum", 100, 10, Remove, 5, 5},
                      AdjustCase{"AddingMoreThanTheTableMoney", 90, 5, Add, 100, 5},
                      AdjustCase{"AddingUpToTheTableMoney", 90, 5, Add, 85, 90},
                      AdjustCase{"AddingAboveTheMaximum", 100000, 9000, Add, 1000, 10000},
                      AdjustCase{"AddingPastTheMaximum", 100000, 9500, Add, 1000, 9500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BettingTest, CommittingTakesTheBetFromTheMoneyOnce) {
    newGame();
    placeBet(10);
    EXPECT_TRUE(engine().betCommitted());
    EXPECT_TRUE(engine().betPlaced());
    // The 10 leaves the table money, rack and balance together and lands on the spot, with one
    // statistics call and one chip sound.
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_EQ(engine().storedBalance(), -10) << "no player: the bank is not used";
    EXPECT_EQ(view.betSpot.totalValue(), 10);
    EXPECT_EQ(view.rack.totalValue(), 90);
    EXPECT_EQ(view.balance, 90);
    EXPECT_EQ(statistics.calls, std::vector<std::string>{"5"});
    EXPECT_EQ(view.sounds, std::vector<std::string>{"\\chips.wav"});
}

TEST_F(BettingTest, ABetAboveTheTableMoneyIsCutToIt) {
    newGame();
    // Staging a 150 bet against the 100 at the table shows commitBet cutting both the bet and the
    // round's bet to all the money there is.
    table::TableStaging::setCurrentBet(engine(), 150);
    engine().commitBet();
    EXPECT_EQ(engine().currentBet(), 100);
    EXPECT_EQ(engine().roundBet(), 100);
    EXPECT_EQ(engine().tableMoney(), 0);
}

TEST_F(BettingTest, TheBetComesBackFromTheSpotBetweenRounds) {
    newGame();
    placeBet(25);
    // Between rounds removeBet puts the 25 back and clears both the placed and the committed
    // flags.
    engine().removeBet();
    EXPECT_EQ(engine().tableMoney(), 100);
    EXPECT_FALSE(engine().betPlaced());
    EXPECT_FALSE(engine().betCommitted());
    EXPECT_EQ(view.betSpot.totalValue(), 0);
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"5", "5", "5"}));
    engine().removeBet();
    EXPECT_EQ(engine().tableMoney(), 100) << "nothing is returned twice";
}

TEST_F(BettingTest, TheBetStaysDuringARound) {
    newGame();
    placeBet(10);
    deal({"10C", "9D", "7H", "8S"});
    ASSERT_TRUE(engine().handInPlay());
    // During a round the bet cannot move: the money stays at 90, with the committed 10 still out.
    engine().removeBet();
    EXPECT_EQ(view.messages.back(),
              "The Pit Boss doesn't like it if you try to remove your bet while a hand is in "
              "play.|You can't remove your bet while you're playing a hand.");
    EXPECT_EQ(engine().tableMoney(), 90);
}

struct RefusalCase {
    const char* name;
    // Runs after newGame and before deal, to put the engine into the state that the deal must
    // refuse.
    std::function<void(EngineTest&, table::TableEngine&)> setUp;
    const char* message;
};

class ValidateHandTest : public EngineTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ValidateHandTest, RefusesTheDeal) {
    newGame();
    GetParam().setUp(*this, engine());
    deal({"10C", "9D", "7H", "8S"});
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_TRUE(view.dealt.empty());
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(), GetParam().message);
}

// Each setUp leads to one refusal: no committed bet, no money, or limits changed after the bet was
// placed. The last two cases show the limits are checked again at the deal.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ValidateHandTest,
    ::testing::Values(
        RefusalCase{"NoBet", [](EngineTest&, table::TableEngine&) {},
                    "Please place your bet by clicking the Red $ sign."},
        RefusalCase{
            "Broke",
            [](EngineTest&, table::TableEngine& e) { table::TableStaging::setTableMoney(e, 0); },
            "Looks like you're out of money.  Please start a new game.|Sorry, you're "
            "broke.  Please start a new game.|Sorry Buddy, you need to start a new game."},
        RefusalCase{"AboveTheMaximum",
                    [](EngineTest& t, table::TableEngine&) {
                        t.placeBet(50);
                        t.rules.options.tableMax = 25;
                    },
                    "The maximum bet at this table is $25. Please decrease your bet."},
        RefusalCase{"BelowTheMinimum",
                    [](EngineTest& t, table::TableEngine&) {
                        t.placeBet(10);
                        t.rules.options.tableMin = 25;
                    },
                    "The minimum bet at this table is $25. Please increase your bet."},
        RefusalCase{"SideBetAboveTheBet",
                    [](EngineTest& t, table::TableEngine& e) {
                        t.rules.houseRules.sideBet = SideBetRule::OverUnder;
                        e.increaseSideBet();
                        e.increaseSideBet();
                        t.placeBet(5);
                    },
                    "Your side bet can't be greater than your regular bet."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BettingTest, ANewGameDuringARoundWithoutAPlayerAsksNothing) {
    newGame();
    placeBet(10);
    deal({"10C", "9D", "7H", "8S"});
    // Without a player, a new game in mid-round gives the hand up at once and the table starts
    // again with 100.
    engine().newGame();
    EXPECT_TRUE(view.questions.empty());
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(engine().tableMoney(), 100);
}

TEST_F(BettingTest, ANewGameDuringARoundWithAPlayerAsksFirst) {
    selectPlayer(1000, 100);
    newGame();
    placeBet(10);
    deal({"10C", "9D", "7H", "8S"});
    // The answer is set before the call that asks, since the question comes up inside newGame.
    view.answer(true);
    engine().newGame();
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0], "If you don't finish playing this hand you will lose all bets "
                                 "on the table.\nDo you want to finish this hand?");
    EXPECT_TRUE(engine().handInPlay()) << "Yes keeps the round";
    // After skipFinishHandQuestion, the next newGame gives the round up without asking.
    engine().skipFinishHandQuestion();
    engine().newGame();
    EXPECT_EQ(view.questions.size(), 1u) << "the bank window has asked already";
    EXPECT_FALSE(engine().handInPlay());
}

TEST_F(BettingTest, AnUndealtBetGoesBackWhenANewGameStarts) {
    newGame();
    placeBet(20);
    table::TableStaging::setTableMoney(engine(), engine().tableMoney() + 7); // money from
    // elsewhere shows the bet really returns first
    engine().newGame();
    // One Result::None record marks the undealt 20 as returned, and the money ends at the 100 of a
    // fresh game.
    EXPECT_EQ(engine().tableMoney(), 100);
    EXPECT_EQ(statistics.count(players::Result::None), 1);
}

TEST_F(BettingTest, ClosingTheTable) {
    newGame();
    placeBet(10);
    // closeTable reports whether the table may close.
    EXPECT_TRUE(engine().closeTable());
    EXPECT_EQ(engine().tableMoney(), 100) << "an undealt bet goes back first";

    selectPlayer(1000, 100);
    newGame();
    placeBet(10);
    deal({"10C", "9D", "7H", "8S"});
    view.answer(true);
    EXPECT_FALSE(engine().closeTable()) << "finishing the hand cancels the closing";
    stores.player->saveSetting("Gambler", "Hands", 7);
    // Answering no gives the hand up, which lowers the stored Hands count from the 7 saved above
    // to 6.
    view.answer(false);
    EXPECT_TRUE(engine().closeTable());
    EXPECT_EQ(stores.player->getSetting("Gambler", "Hands"), "6");
}

// When the program must close, nothing is asked, but the money is dealt with as usual.
TEST_F(BettingTest, AForcedClosingAsksNothingAndStillSettlesTheTable) {
    newGame();
    placeBet(10);
    EXPECT_TRUE(engine().closeTable(table::TableEngine::Closing::Forced));
    EXPECT_EQ(engine().tableMoney(), 100) << "an undealt bet goes back";

    selectPlayer(1000, 100);
    newGame();
    placeBet(10);
    deal({"10C", "9D", "7H", "8S"});
    stores.player->saveSetting("Gambler", "Hands", 7);
    view.answer(true);
    // Forced closing returns true even with a yes answer waiting, because no question is asked.
    EXPECT_TRUE(engine().closeTable(table::TableEngine::Closing::Forced));
    EXPECT_TRUE(view.questions.empty());
    EXPECT_EQ(stores.player->getSetting("Gambler", "Hands"), "6") << "the hand is given up";
}

TEST_F(BettingTest, ClosingDuringARoundWithoutAPlayerAsksNothing) {
    newGame();
    placeBet(10);
    deal({"10C", "9D", "7H", "8S"});
    EXPECT_TRUE(engine().closeTable());
    EXPECT_TRUE(view.questions.empty());
}

} // namespace
} // namespace brelvan::test

namespace brelvan::test {
namespace {

// $1 at the table cannot cover a $5 minimum: the player is told so, not asked for a bigger bet
// again and again, and offered the new game that is the only way on.
TEST_F(BettingTest, MoneyBelowTheMinimumOffersANewGame) {
    // Declining leaves 0 at the table, because commitBet cuts the $5 bet to the $1 there is and
    // moves it to the spot; taking the new game restores 100.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "new game taken" : "declined");
        newGame();
        table::TableStaging::setTableMoney(engine(), 1);
        engine().commitBet();
        view.clearRecords();
        view.answer(yes);
        engine().deal();
        ASSERT_EQ(view.questions.size(), 1u);
        EXPECT_EQ(view.questions[0], "Your $1 doesn't cover the minimum bet at this table of "
                                     "$5.\nDo you want to start a new game?");
        EXPECT_TRUE(view.dealt.empty());
        EXPECT_FALSE(engine().handInPlay());
        EXPECT_EQ(lastStatus(), "Bets Please...") << "not left at Playing...";
        EXPECT_EQ(engine().tableMoney(), yes ? 100 : 0);
    }
}

} // namespace
} // namespace brelvan::test
