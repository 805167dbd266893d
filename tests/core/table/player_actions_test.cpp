/*
 * Checks the player's plays once a round is dealt: hitting, busting, doubling down, the ways a
 * double is refused, six-card wins and training mode. PlayerActionsTest turns insurance off and
 * commits a bet of 10 before each test, so a dealer ace never interrupts a deal and the table
 * holds 90. A refusal is checked through actionRefused(), the view's last message, and the money,
 * card count and bet it leaves untouched; it stays set only until the next command. Short-money
 * doubles set the table money directly through TableStaging and queue replies to the engine's
 * question with view.answer.
 */
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

class PlayerActionsTest : public EngineTest {
protected:
    PlayerActionsTest() {
        rules.houseRules.insurance = 0;
        startWithBet(10);
    }
};

TEST_F(PlayerActionsTest, HitFansTheCardDownAndRight) {
    // The player holds 5 + 3 and the hit adds the 2C, for 10 against the dealer's 9 up.
    deal({"5C", "9D", "3H", "8S", "2C"});
    engine().hitOrDeal();
    // A hit that leaves the hand live posts no status, so the last log entry is not a status line.
    EXPECT_EQ(view.log.back().rfind("status", 0), std::string::npos);
    const Hand* hand = engine().playerHands().item(1);
    ASSERT_EQ(hand->count(), 3);
    // Each card of a hand sits 12 right and 12 down from the one before: 20,170, then 32,182, then
    // 44,194.
    EXPECT_EQ(engine().playerCardPlace(1, 3), (layout::Point{44, 194}));
    EXPECT_TRUE(engine().handInPlay());
    EXPECT_EQ(view.handTotals, "Player: 10 vs Dealer: 9");
}

TEST_F(PlayerActionsTest, ABustLosesTheStakeAndEndsTheRound) {
    // 10 + 6 and then the king make 26, a bust, so the round ends before the dealer plays.
    deal({"10C", "9D", "6H", "8S", "KC"});
    engine().hitOrDeal();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Player Busts");
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_EQ(engine().gameLosses(), 1);
    EXPECT_EQ(view.wins, "0 - 1 - 0");
    EXPECT_EQ(view.dealt.size(), 5u) << "the dealer draws nothing";
    EXPECT_EQ(statistics.count(players::Result::Loss), 1);
}

TEST_F(PlayerActionsTest, HitWithoutARoundDealsOne) {
    deal({"10C", "9D", "7H", "8S"});
    // Standing ends the first round; with a new bet committed and no round dealt, hitOrDeal deals
    // a fresh round instead of hitting.
    engine().stand();
    placeBet(10);
    random.stackShoe(1, {"10C", "9D", "7H", "8S"});
    engine().hitOrDeal();
    EXPECT_TRUE(engine().handInPlay());
}

using BeforeAGameTest = EngineTest;

// Without a bet or a new game, every play is ignored and nothing reaches the view log.
TEST_F(BeforeAGameTest, PlaysDoNothing) {
    engine().hitOrDeal();
    engine().stand();
    engine().doubleDown();
    engine().split();
    engine().surrender();
    EXPECT_TRUE(view.log.empty());
}

// One way a double is refused: the setting that forbids it, the cards that lead to the refused
// hand and the message the player must see.
struct DoubleRefusal {
    const char* name;
    std::vector<std::string> cards; // with hits to make before doubling at the end
    // Number of hitOrDeal calls made after the opening deal, each drawing the next listed card,
    // before doubleDown is tried.
    int hits;
    // Applied to the fixture's settings before the deal, so the rule is in force for the whole
    // round.
    std::function<void(settings::Settings&)> rule;
    const char* message;
};

class DoubleDownRefusalTest : public PlayerActionsTest,
                              public ::testing::WithParamInterface<DoubleRefusal> {};

TEST_P(DoubleDownRefusalTest, RefusesAndChangesNothing) {
    // The rule is applied before the deal, and every case keeps one listed card back for the
    // closing hit that proves the hand is still live.
    GetParam().rule(rules);
    deal(GetParam().cards);
    for (int i = 0; i < GetParam().hits; ++i) {
        engine().hitOrDeal();
    }
    ASSERT_TRUE(engine().handInPlay());
    const std::int32_t money = engine().tableMoney();
    const int cards = engine().playerHands().item(1)->count();
    engine().doubleDown();
    EXPECT_EQ(view.messages.back(), GetParam().message);
    EXPECT_TRUE(engine().actionRefused());
    EXPECT_EQ(engine().tableMoney(), money);
    EXPECT_EQ(engine().playerHands().item(1)->count(), cards);
    EXPECT_EQ(engine().playerHands().item(1)->bet(), 10);
    engine().hitOrDeal();
    EXPECT_EQ(engine().playerHands().item(1)->count(), cards + 1) << "the hand can still hit";
}

// Each case puts the player on a hand the rule forbids: 10 + 2 = 12 and 5 + 4 = 9 miss the allowed
// totals, 2 + 3 hit by 4 is a third card, A + 6 is soft, and A + 9 hit by 5 (25 with the ace as
// 11, so 15) is still refused as a soft hand.
INSTANTIATE_TEST_SUITE_P(
    Rules, DoubleDownRefusalTest,
    ::testing::Values(
        DoubleRefusal{"TwelveOnNineTenEleven",
                      {"10C", "9D", "2H", "8S", "2C"},
                      0,
                      [](auto& r) { r.houseRules.doubleOn = DoublingRule::NineTenOrEleven; },
                      "House Rules only allow Doubling Down on 9, 10 or 11."},
        DoubleRefusal{"NineOnTenEleven",
                      {"5C", "9D", "4H", "8S", "2C"},
                      0,
                      [](auto& r) { r.houseRules.doubleOn = DoublingRule::TenOrEleven; },
                      "House Rules only allow Doubling Down on 10 or 11."},
        DoubleRefusal{"ThreeCards",
                      {"2C", "9D", "3H", "8S", "4C", "2D"},
                      1,
                      [](auto& r) { r.houseRules.doubleAnyNumberOfCards = 0; },
                      "House Rules only allow Doubling Down on the first 2 cards."},
        DoubleRefusal{"SoftHand",
                      {"AC", "9D", "6H", "8S", "2C"},
                      0,
                      [](auto& r) { r.houseRules.doubleSoft = 0; },
                      "House Rules do not allow Doubling Down on Soft Hands."},
        DoubleRefusal{"SoftOverTwentyOne",
                      {"AC", "9D", "9H", "8S", "5C", "2C"},
                      1,
                      [](auto& r) {
                          // Any number of cards is allowed here, so the soft-hand rule is the only
                          // one left to refuse the three-card A, 9, 5.
                          r.houseRules.doubleSoft = 0;
                          r.houseRules.doubleAnyNumberOfCards = 1;
                      },
                      "House Rules do not allow Doubling Down on Soft Hands."}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal is told until the next command: each command the player gives next starts clear,
// whether it is a play on the same hand or a new game.
TEST_F(PlayerActionsTest, ARefusalLastsOnlyUntilTheNextCommand) {
    // One command that is given after a refused double, so it can be checked that the command
    // clears the refusal.
    struct Case {
        const char* command;
        std::function<void(table::TableEngine&)> give;
    };
    const Case cases[] = {
        {"hit", [](auto& e) { e.hitOrDeal(); }},
        {"stand", [](auto& e) { e.stand(); }},
        {"split", [](auto& e) { e.split(); }},
        {"surrender", [](auto& e) { e.surrender(); }},
        {"double down on any total",
         [this](auto& e) {
             rules.houseRules.doubleOn = DoublingRule::AnyTotal;
             e.doubleDown();
         }},
        {"new game", [](auto& e) { e.newGame(); }},
    };
    // Late surrender is on for the surrender case.
    rules.houseRules.surrender = SurrenderRule::Late;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each pass sets the doubling rule back, because the double-down case changes it to any
        // total, and restarts with a fresh bet of 10.
        rules.houseRules.doubleOn = DoublingRule::NineTenOrEleven;
        startWithBet(10);
        deal({"6C", "7D", "6H", "8S", "5C", "4D"});
        engine().doubleDown();
        ASSERT_TRUE(engine().actionRefused()) << "a pair of 6s is doubled only on 9 to 11";
        c.give(engine());
        EXPECT_FALSE(engine().actionRefused());
    }
}

TEST_F(PlayerActionsTest, RefusalsNameTheHouseRulesFile) {
    // The refusal message takes the house rules file's name without its folder or extension.
    rules.selections.houseRulesFile = root / "Data" / "Vegas Strip.HRL";
    rules.houseRules.doubleOn = DoublingRule::NineTenOrEleven;
    deal({"10C", "9D", "2H", "8S", "2C"});
    engine().doubleDown();
    EXPECT_EQ(view.messages.back(),
              "House Rules for Vegas Strip only allow Doubling Down on 9, 10 or 11.");
}

TEST_F(PlayerActionsTest, DoublingTakesOneCardForTheStakeAgain) {
    // 5 + 6 = 11 doubled takes the 10C for 21, which beats the dealer's 9 + 8 = 17.
    deal({"6C", "9D", "5H", "8S", "10C"});
    engine().doubleDown();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Player Wins");
    // The extra 10 brings 90 down to 80, and the won doubled stake returns 40, giving 120.
    EXPECT_EQ(engine().tableMoney(), 120) << "20 doubled, 40 back";
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"0+", "5", "1", "5", "5", "5"}));
}

TEST_F(PlayerActionsTest, ABustedDoubleShowsOnTheWinsLine) {
    deal({"6C", "9D", "5H", "8S", "10C"});
    engine().hitOrDeal(); // 6 + 5 + 10 = 21: a new round comes next
    placeBet(10);
    // The second hand, 10 + 2, takes the king when doubled and busts, so a loss joins the earlier
    // win.
    deal({"10C", "9D", "2H", "8S", "KC"});
    engine().doubleDown(); // 12 + K busts
    EXPECT_EQ(view.wins, "1 - 1 - 0");
}

TEST_F(PlayerActionsTest, ShortMoneyWithoutAPlayerDoublesForLess) {
    deal({"6C", "9D", "5H", "8S", "10C"});
    // With 7 at the table the double goes for 7, making 17 on the hand; 21 beats 17, so 17 won
    // plus 17 returned gives 34, and with no player selected no question is asked.
    table::TableStaging::setTableMoney(engine(), 7);
    engine().doubleDown();
    EXPECT_EQ(engine().tableMoney(), 34) << "17 on the hand, paid even money and taken back";
    EXPECT_TRUE(view.questions.empty());
}

TEST_F(PlayerActionsTest, ShortMoneyWithAPlayerOffersAFreshStake) {
    // The fresh stake the engine offers is 100, the second value given to selectPlayer.
    selectPlayer(1000, 100);
    newGame();
    placeBet(10);
    deal({"6C", "9D", "5H", "8S", "10C"});
    table::TableStaging::setTableMoney(engine(), 7);
    // A yes is queued before the double so the engine's question finds an answer.
    view.answer(true);
    engine().doubleDown();
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0], "You don't have enough money to Double Down the full amount on "
                                 "this hand.\nDo you want to take another 100 from your Bank "
                                 "Account?");
    // The expected sum reads as 100 at the table after the fresh stake, 10 more put on the hand,
    // and 40 returned for the won doubled hand.
    EXPECT_EQ(engine().tableMoney(), 100 - 10 + 40);
}

TEST_F(PlayerActionsTest, DecliningTheFreshStakeRefusesTheDouble) {
    selectPlayer(1000, 100);
    newGame();
    placeBet(10);
    deal({"6C", "9D", "5H", "8S", "10C"});
    table::TableStaging::setTableMoney(engine(), 7);
    // No answer is queued, so the fresh stake is not taken and the double is refused with the bet
    // still 10.
    engine().doubleDown();
    EXPECT_TRUE(engine().actionRefused());
    EXPECT_TRUE(engine().handInPlay());
    EXPECT_EQ(engine().playerHands().item(1)->bet(), 10);
}

TEST_F(PlayerActionsTest, AFreshStakeThatStillFallsShortDoublesForLessWithoutAskingAgain) {
    // A fresh stake of 20 cannot cover doubling a bet of 50.
    selectPlayer(1000, 20);
    newGame();
    table::TableStaging::setTableMoney(engine(), 100);
    placeBet(50);
    deal({"6C", "9D", "5H", "8S", "10C"});
    table::TableStaging::setTableMoney(engine(), 7);
    // Two yes answers are queued but only one question is asked, since a fresh stake that still
    // falls short doubles for less instead of asking again.
    view.answer(true);
    view.answer(true);
    engine().doubleDown();
    EXPECT_EQ(view.questions.size(), 1u);
    EXPECT_FALSE(engine().handInPlay());
    // 50 + 20 = 70 on the hand, won even money and returned, gives 140.
    EXPECT_EQ(engine().tableMoney(), 140) << "doubled for the fresh stake of 20: 70 won twice";
}

TEST_F(PlayerActionsTest, NoMoneyAtTheTableRefusesTheDouble) {
    deal({"6C", "9D", "5H", "8S", "10C"});
    // With nothing at the table there is no partial double, so the hand keeps its two cards and
    // its bet of 10.
    table::TableStaging::setTableMoney(engine(), 0);
    engine().doubleDown();
    EXPECT_TRUE(messageShown("Sorry, You don't have enough money to Double Down this hand."));
    EXPECT_TRUE(engine().handInPlay()) << "the hand is still the player's to play";
    EXPECT_EQ(engine().playerHands().item(1)->count(), 2);
    EXPECT_EQ(engine().playerHands().item(1)->bet(), 10);
}

// Doubling on any number of cards: a sixth card taken by doubling wins as a hit one would.
TEST_F(PlayerActionsTest, ASixthCardTakenByDoublingWinsTheSixCardPrize) {
    // With doubling allowed on any number of cards, a five-card 13 can still be doubled, and the
    // sixth card wins before the dealer's 10 + 6 draws.
    rules.houseRules.sixCardWin = true;
    rules.houseRules.doubleAnyNumberOfCards = true;
    deal({"2C", "10D", "3H", "6S", "2D", "4C", "2H", "AC", "QS"});
    for (int i = 0; i < 3; ++i) {
        engine().hitOrDeal(); // 2, 3, 2, 4, 2: five cards, 13
    }
    const std::int32_t before = engine().tableMoney();
    engine().doubleDown(); // the Ace: six cards, 14
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Player Wins");
    EXPECT_EQ(engine().tableMoney(), before - 10 + 40) << "the doubled stake of 20 paid evenly";
}

TEST_F(PlayerActionsTest, SixCardsUnderTwentyTwoWinWithoutTheDealerDrawing) {
    rules.houseRules.sixCardWin = 1;
    // Four hits take 2, 4, 2 and the Ace for six cards totalling 14; the win comes at once, so the
    // QS is never dealt and only 8 of the 9 stacked cards appear.
    deal({"2C", "10D", "3H", "6S", "2D", "4C", "2H", "AC", "QS"});
    for (int i = 0; i < 4; ++i) {
        engine().hitOrDeal();
    }
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Player Wins");
    // The single stake of 10 is paid even money: 90 + 20 = 110.
    EXPECT_EQ(engine().tableMoney(), 110);
    EXPECT_EQ(view.dealt.size(), 8u) << "the dealer draws nothing";
}

TEST_F(PlayerActionsTest, TrainingModeAsksTheCheckerFirst) {
    rules.selections.trainingMode = true;
    // The checker refuses both letters, H for the hit and D for the double, and is asked about
    // each play in that order before the hand changes.
    checker.refuse = "HD";
    deal({"6C", "9D", "5H", "8S", "10C"});
    engine().hitOrDeal();
    engine().doubleDown();
    EXPECT_EQ(checker.asked, (std::vector<std::string>{"H", "D"}));
    EXPECT_EQ(engine().playerHands().item(1)->count(), 2) << "refused plays change nothing";
    EXPECT_EQ(engine().tableMoney(), 90);
    // Once refusals are cleared the stand goes through and ends the round.
    checker.refuse.clear();
    engine().stand();
    EXPECT_FALSE(engine().handInPlay());
}

} // namespace
} // namespace brelvan::test
