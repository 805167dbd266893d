/*
 * Drives the table engine through stacked deals to pin down splitting and surrendering: how many
 * hands a split makes, what each costs at the table, which house rules refuse a play and with
 * which message, and how several hands are settled. Each test stacks cards with deal(), whose
 * first four go player, dealer, player, dealer and the rest are drawn in order. It then calls the
 * engine's play methods and reads the results back from the engine, the recording view and the
 * statistics. House rules are read at the moment of each play, so several tests change them
 * between the deal and a split.
 */
#include "core/presentation/table_layout.h"
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

// Every split test starts from a placed bet of 10, with insurance off and the dealer never
// peeking, so the deal goes straight to the player's play with 90 left at the table.
class SplitTest : public EngineTest {
protected:
    SplitTest() {
        rules.houseRules.insurance = 0;
        rules.houseRules.dealerPeeks = PeekRule::Never;
        startWithBet(10);
    }

    // Returns the x of each hand's first card, hand 1 first; hands and cards are both numbered
    // from 1.
    std::vector<int> handXs() const {
        std::vector<int> xs;
        for (int hand = 1; hand <= engine().playerHands().count(); ++hand) {
            xs.push_back(engine().playerCardPlace(hand, 1).x);
        }
        return xs;
    }
};

TEST_F(SplitTest, APairBecomesTwoHandsWithEqualStakes) {
    // Player 8 and 8 against the dealer's 10 and 7; the split gives the 3 to the first hand at
    // once, and the last 10 is never drawn.
    deal({"8C", "10D", "8H", "7S", "3C", "10C"});
    engine().split();
    ASSERT_EQ(engine().playerHands().count(), 2);
    EXPECT_EQ(engine().currentHandIndex(), 1);
    const Hand& first = *engine().playerHands().item(1);
    const Hand& second = *engine().playerHands().item(2);
    EXPECT_EQ(first.count(), 2) << "the first hand got its second card";
    EXPECT_EQ(first.item(2)->name, "3");
    EXPECT_EQ(second.count(), 1);
    // The second hand starts 100 right of the first hand's first card at (20, 170), and a hand's
    // next card sits 12 right and 12 down from the one before it.
    EXPECT_EQ(engine().playerCardPlace(2, 1), (layout::Point{120, 170}));
    EXPECT_EQ(engine().playerCardPlace(1, 2), (layout::Point{32, 182}))
        << "the first hand's new card lies where a second card does";
    EXPECT_EQ(second.bet(), 10);
    // 100 less the 10 bet and the 10 matched for the split leaves 80, while the spot shows both
    // stakes, 20.
    EXPECT_EQ(engine().tableMoney(), 80);
    EXPECT_EQ(view.betSpot.totalValue(), 20);
    EXPECT_TRUE(engine().arrowShown());
    EXPECT_EQ(view.count("arrow"), 1);
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"0+", "0+", "5"}))
        << "the new hand is counted";
}

// King and Queen are both worth ten but are not a pair, so the default rule refuses; switching to
// SameValue mid-round lets the same hand split on the next try.
TEST_F(SplitTest, FacesSplitOnlyByValue) {
    deal({"KC", "10D", "QH", "7S", "3C", "4C"});
    engine().split();
    EXPECT_EQ(view.messages.back(), "House Rules only allow you to split pairs.");
    EXPECT_EQ(engine().playerHands().count(), 1);
    rules.houseRules.splitBy = SplitRule::SameValue;
    engine().split();
    EXPECT_EQ(engine().playerHands().count(), 2);
}

// A King and a 9 differ in value, so even SameValue refuses, with a message of its own.
TEST_F(SplitTest, ByValueRefusesDifferentValues) {
    rules.houseRules.splitBy = SplitRule::SameValue;
    deal({"KC", "10D", "9H", "7S"});
    engine().split();
    EXPECT_EQ(view.messages.back(),
              "House Rules only allow you to split cards with the same value.");
}

TEST_F(SplitTest, NoSplitAfterACard) {
    // The hit takes the 2, so the hand already has three cards when the split is tried.
    deal({"4C", "10D", "4H", "7S", "2C"});
    engine().hitOrDeal();
    engine().split();
    EXPECT_EQ(view.messages.back(), "You can't split after you've already taken a card.");
}

// After the split the first hand draws the 8 of diamonds and is a pair again, so it is the second
// split that maxSplits of 1 refuses.
TEST_F(SplitTest, OneSplitOnlyUnderTheHouseRule) {
    rules.houseRules.maxSplits = 1;
    deal({"8C", "10D", "8H", "7S", "8D", "10C"});
    engine().split();
    engine().split();
    EXPECT_EQ(view.messages.back(), "House Rules only allow you to split once.");
    EXPECT_TRUE(engine().actionRefused());
    EXPECT_EQ(engine().playerHands().count(), 2);
}

TEST_F(SplitTest, FourSplitsMakeFiveHandsAndNoMore) {
    // Two decks give the shoe the repeated eights this list needs.
    rules.options.decks = 2;
    newGame();
    placeBet(10);
    deal({"8C", "10D", "8H", "7S", "8D", "8S", "8C", "8H", "8D", "3C"});
    // Each split's new card for the first hand is another 8, so four splits succeed and the fifth
    // is refused, leaving five hands of 10 each and 50 at the table.
    for (int i = 0; i < 5; ++i) {
        engine().split();
    }
    EXPECT_EQ(engine().playerHands().count(), 5);
    // The third hand starts 165 right of the second rather than 100.
    EXPECT_EQ(handXs(), (std::vector<int>{20, 120, 285, 385, 485}));
    EXPECT_EQ(view.messages.back(), "House Rules only allow you to split 4 times.");
    EXPECT_EQ(engine().tableMoney(), 50);
}

TEST_F(SplitTest, SplitAcesTakeOneCardEachAndTheDealerPlays) {
    // The split Aces take the 5 and the 6, one card each, so the player's turn ends with the split
    // and the dealer's 17 is played out at once.
    deal({"AC", "10D", "AH", "7S", "5C", "6C"});
    engine().split();
    EXPECT_FALSE(engine().handInPlay()) << "the dealer played at once";
    EXPECT_EQ(view.dealt.size(), 6u);
    EXPECT_EQ(lastStatus(), "Push") << "16 loses, then 17 pushes";
    // 80 after the split, plus the 10 the second hand's push returns, makes 90.
    EXPECT_EQ(engine().tableMoney(), 90) << "the pushed stake comes back";
}

TEST_F(SplitTest, HittingASplitAceIsRefused) {
    // The rule is read at each play, so its value at the split and its value at the hit decide
    // separately; the value set before the deal is replaced before either.
    rules.houseRules.drawToSplitAces = 0;
    deal({"AC", "10D", "AH", "7S", "5C", "6C"});
    // Keep the round going: let the player act on the first Ace hand.
    rules.houseRules.drawToSplitAces = 1;
    engine().split();
    ASSERT_TRUE(engine().handInPlay());
    // Now off, so the hit on the first Ace hand is refused and that hand keeps its two cards.
    rules.houseRules.drawToSplitAces = 0;
    engine().hitOrDeal();
    EXPECT_EQ(view.messages.back(), "Sorry, House Rules don't allow Drawing to a Split Ace.");
    EXPECT_TRUE(engine().actionRefused());
    EXPECT_EQ(engine().playerHands().item(1)->count(), 2);
}

TEST_F(SplitTest, NotEnoughMoneyToSplit) {
    deal({"8C", "10D", "8H", "7S"});
    // 3 at the table is less than the 10 a split must match.
    table::TableStaging::setTableMoney(engine(), 3);
    engine().split();
    EXPECT_EQ(view.messages.back(), "Sorry, You don't have enough money to split this hand.");
    EXPECT_EQ(engine().playerHands().count(), 1);
}

TEST_F(SplitTest, AcesAreNotResplitUnderTheHouseRule) {
    // Drawing to split Aces keeps the round going after the first split, so the second split can
    // be tried at all.
    rules.houseRules.resplitAces = 0;
    rules.houseRules.drawToSplitAces = 1;
    rules.options.decks = 2;
    newGame();
    placeBet(10);
    // The first Ace hand draws the Ace of diamonds and is a pair of Aces again.
    deal({"AC", "10D", "AH", "7S", "AD", "5C"});
    engine().split();
    ASSERT_EQ(engine().playerHands().item(1)->item(2)->name, "Ace");
    engine().split();
    EXPECT_EQ(view.messages.back(), "Sorry, House Rules don't allow resplitting of Aces.");
    EXPECT_EQ(engine().playerHands().count(), 2);
}

TEST_F(SplitTest, SplitHandsAreSettledOneAfterAnother) {
    // Player 9 and 9 against 10 and 9: hand one draws the 9 of diamonds for 18 and hand two the
    // Queen for 19; the dealer stands on 19, and the King is never drawn.
    deal({"9C", "10D", "9H", "9S", "9D", "QC", "KC"});
    engine().split(); // 9+9 = 18 first
    engine().stand(); // second hand: 9 + Q = 19
    engine().stand();
    EXPECT_FALSE(engine().handInPlay());
    // Results are told in hand order, so the first hand's loss comes second to last and the second
    // hand's push last.
    EXPECT_EQ(view.statuses.end()[-2], "Dealer Wins");
    EXPECT_EQ(lastStatus(), "Push");
    EXPECT_EQ(std::count(view.pauses.begin(), view.pauses.end(), 1500), 1);
    // 100 less the 20 staked, with the lost 10 gone and the pushed 10 back, gives 90.
    EXPECT_EQ(engine().tableMoney(), 90) << "the pushed 10 comes back with several hands";
    EXPECT_EQ(betOnSpot(), 0);
}

TEST_F(SplitTest, DoublingTheFirstSplitHandDealsTheSecondItsCard) {
    // The first hand's 5 and 6 make 11; the double draws the 10 for 21 and passes the turn, and
    // the second hand draws the 4 as it becomes current.
    deal({"5C", "10D", "5H", "7S", "6C", "10C", "4D"});
    engine().split(); // first hand 5 + 6
    engine().doubleDown();
    EXPECT_EQ(engine().currentHandIndex(), 2);
    EXPECT_EQ(engine().playerHands().item(1)->count(), 3);
    EXPECT_TRUE(engine().playerHands().item(1)->doubleDown);
    EXPECT_EQ(engine().playerHands().item(2)->count(), 2);
    EXPECT_EQ(engine().playerHands().item(2)->item(2)->name, "4");
}

TEST_F(SplitTest, AgainstALateBlackjackOnlyTheFirstBetIsLost) {
    // Peeking only under an Ace leaves the dealer's King and Ace blackjack unseen while the player
    // splits and doubles.
    rules.houseRules.dealerPeeks = PeekRule::UnderAce;
    deal({"8C", "KD", "8H", "AS", "3C", "10C", "2D"});
    engine().split();      // first: 8 + 3
    engine().doubleDown(); // 8 + 3 + 10 = 21, doubled; second hand gets the 2
    engine().stand();
    EXPECT_FALSE(engine().handInPlay());
    // 100 - 10 bet - 10 split - 10 double; the doubled first hand keeps 10 of its 20 and
    // the split hand keeps its 10.
    EXPECT_EQ(engine().tableMoney(), 90);
}

TEST_F(SplitTest, ABustedSplitHandIsSettledOnce) {
    // The dealer's 10 and 7 stand on 17; the second hand's 8 and Ace make 19 and win 20, which
    // brings the 80 left after the split back to 100 despite the bust.
    deal({"8C", "10D", "8H", "7S", "6C", "KC", "AD", "KD"});
    engine().split();     // 8 + 6
    engine().hitOrDeal(); // + K: busts; the second hand gets the Ace: soft 19
    EXPECT_EQ(engine().currentHandIndex(), 2);
    engine().stand();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(engine().gameLosses(), 1);
    EXPECT_EQ(engine().gameWins(), 1);
    // Exactly two results reach the statistics, one per hand, so the busted hand is not settled
    // again when the dealer plays.
    EXPECT_EQ(statistics.count(players::Result::Win) + statistics.count(players::Result::Loss) +
                  statistics.count(players::Result::Push),
              2);
    EXPECT_EQ(engine().tableMoney(), 100);
}

TEST_F(SplitTest, ABustedHandBeforeAnAutomaticTwentyOneIsSettledOnce) {
    rules.houseRules.splitBy = SplitRule::SameValue;
    // Player 10 and King, a split only under SameValue, against 7 and 9; hand one busts at 25,
    // hand two's King and Ace make 21 and end the turn, and the dealer draws the 2 for 18.
    deal({"10C", "7D", "KH", "9S", "5C", "KC", "AD", "2H"});
    engine().split();     // 10 + 5
    engine().hitOrDeal(); // + K busts; the next hand's Ace makes 21 and the dealer plays
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(statistics.count(players::Result::Win) + statistics.count(players::Result::Loss) +
                  statistics.count(players::Result::Push),
              2);
    EXPECT_EQ(engine().gameLosses(), 1);
    EXPECT_EQ(engine().gameWins(), 1);
    // 80 after the split, plus 20 for the winning 21.
    EXPECT_EQ(engine().tableMoney(), 100);
}

// ---- surrender ----

struct SurrenderCase {
    // The bet placed before the deal.
    std::int32_t stake;
    // What the surrender hands back to the table.
    std::int32_t returned;
};

// Does not use SplitTest's constructor, so each test sets its own rules and bet.
class SurrenderTest : public EngineTest, public ::testing::WithParamInterface<SurrenderCase> {};

TEST_P(SurrenderTest, ReturnsHalfTheStake) {
    // Late surrender on the player's 10 and 6 against the dealer's 10 and 7.
    rules.houseRules.surrender = SurrenderRule::Late;
    rules.houseRules.insurance = 0;
    newGame();
    placeBet(GetParam().stake);
    deal({"10C", "10D", "6H", "7S"});
    engine().surrender();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Surrendered");
    // The stake left the table when it was placed; only the returned half comes back.
    EXPECT_EQ(engine().tableMoney(), 100 - GetParam().stake + GetParam().returned);
    EXPECT_EQ(engine().gameLosses(), 1);
    EXPECT_EQ(statistics.count(players::Result::Surrender), 1);
    EXPECT_EQ(view.dealt.size(), 4u) << "the dealer draws no card";
    EXPECT_EQ(engine().dealerHand().count(), 2) << "the hands stay on the felt to be read";
    EXPECT_EQ(engine().phase(), table::Phase::RoundOver);
}

// The returns are half the stake, with a half going to the even side: 5 gives 2, 15 gives 8 and 25
// gives 12.
INSTANTIATE_TEST_SUITE_P(Stakes, SurrenderTest,
                         ::testing::Values(SurrenderCase{5, 2}, SurrenderCase{10, 5},
                                           SurrenderCase{15, 8}, SurrenderCase{25, 12}));

// The house default refuses surrender; with Late surrender enabled after the deal, a surrender on
// a hand made by splitting is still refused, and the round stays open.
TEST_F(SplitTest, SurrenderIsRefusedByTheHouseAndAfterASplit) {
    deal({"8C", "10D", "8H", "7S", "3C", "10C"});
    engine().surrender();
    EXPECT_EQ(view.messages.back(), "House Rules do not allow Surrendering.");
    rules.houseRules.surrender = SurrenderRule::Late;
    engine().split();
    engine().surrender();
    EXPECT_EQ(view.messages.back(), "Sorry, You can only Surrender on your first 2 cards.");
    EXPECT_TRUE(engine().actionRefused());
    EXPECT_TRUE(engine().handInPlay());
}

// The strategy's test of whether a play can be made asks for the hand's bet at the table for a
// surrender as for a split. A surrender costs nothing, so here it needs no money: with less
// than the bet at the table the checker is told a split cannot be made and a surrender can.
TEST_F(SplitTest, ASurrenderNeedsNoMoneyAtTheTableWhereASplitNeedsTheBet) {
    // Training mode sends the play through the checker first, which records the play it was asked
    // about and the situation it saw.
    rules.selections.trainingMode = true;
    rules.houseRules.surrender = SurrenderRule::Late;
    deal({"8C", "10D", "8H", "7S"});
    // Less than the 10 a split would have to match.
    table::TableStaging::setTableMoney(engine(), 3);
    engine().surrender();
    EXPECT_EQ(checker.asked, std::vector<std::string>{"R"});
    EXPECT_FALSE(checker.lastSituation.maySplit);
    EXPECT_TRUE(checker.lastSituation.maySurrender);
    EXPECT_EQ(lastStatus(), "Surrendered");
    // The 3 at the table, plus half of the 10 bet.
    EXPECT_EQ(engine().tableMoney(), 3 + 5);
}

// With let it ride, the returned half stays on the spot as the committed next bet instead of going
// to the table, which stays at 90.
TEST_F(SplitTest, SurrenderWithLetItRideKeepsTheHalfStakeAsTheNextBet) {
    rules.houseRules.surrender = SurrenderRule::Late;
    rules.options.letItRide = 1;
    deal({"10C", "10D", "6H", "7S"});
    engine().surrender();
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_EQ(betOnSpot(), 5);
    EXPECT_TRUE(engine().betCommitted());
    EXPECT_EQ(engine().currentBet(), 5);
}

} // namespace
} // namespace brelvan::test

namespace brelvan::test {
namespace {

// Same start as SplitTest, but the dealer's peek rule is left as the rules give it.
class SplitSettlementTest : public EngineTest {
protected:
    SplitSettlementTest() {
        rules.houseRules.insurance = false;
        startWithBet(10);
    }
};

// Of several hands, each result is told with the arrow over its own hand.
TEST_F(SplitSettlementTest, TheArrowShowsWhoseResultIsTold) {
    // Player 8 and 8 against 10 and 7: hand one draws the 10 for 18, and hand two draws the 9 for
    // 17.
    deal({"8C", "10D", "8H", "7S", "10C", "9C"});
    engine().split();
    engine().stand(); // hand 1: 18
    engine().stand(); // hand 2: 17, and the dealer stands on 17
    ASSERT_FALSE(engine().handInPlay());
    // Hand one's win is the only Player Wins, because hand two pushes.
    const auto result = std::find(view.log.begin(), view.log.end(), "status line Player Wins");
    ASSERT_NE(result, view.log.end());
    // Walks back from that status to the nearest earlier arrow entry; rfind from position 0 only
    // matches at the start, so it tests for the prefix.
    const auto arrow =
        std::find_if(std::make_reverse_iterator(result), view.log.rend(),
                     [](const std::string& entry) { return entry.rfind("arrow ", 0) == 0; });
    ASSERT_NE(arrow, view.log.rend());
    // An arrow over hand 1 sits ArrowSize above that hand's first card.
    EXPECT_EQ(*arrow, "arrow " + std::to_string(layout::arrowLeft(layout::PlayerFirstCard.x)) +
                          "," + std::to_string(layout::PlayerFirstCard.y - layout::ArrowSize))
        << "hand 1's result, with the arrow over hand 1";
}

} // namespace
} // namespace brelvan::test
