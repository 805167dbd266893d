/*
 * Drives the table engine through the opening deal of a round and checks what it shows, pays and
 * counts. Every test builds on OpeningDealTest, whose constructor commits a bet of 10 first, so
 * the table holds 90 when the deal starts. deal() stacks the listed cards, which go out in the
 * order player, dealer up card, player, dealer hole card. Each assertion reads the view the engine
 * drew on, the statistics it reported or the engine's own state once the deal has settled the
 * round or left the hand in play.
 */
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

class OpeningDealTest : public EngineTest {
protected:
    OpeningDealTest() { startWithBet(10); }
};

TEST_F(OpeningDealTest, DealsPlayerDealerPlayerHoleCard) {
    rules.options.dealPause = 100;
    // The cards go out 10C to the player, 9D up to the dealer, 7H to the player and 8S as the hole
    // card, which is why only the last face entry is down.
    deal({"10C", "9D", "7H", "8S"});
    ASSERT_TRUE(engine().handInPlay());
    std::vector<std::string> deals;
    for (const std::string& entry : view.log) {
        if (entry.rfind("deal ", 0) == 0 || entry.rfind("face ", 0) == 0) {
            deals.push_back(entry);
        }
    }
    EXPECT_EQ(deals, (std::vector<std::string>{"face 10 up", "deal 10 20,170", "face 22 up",
                                               "deal 22 95,60", "face 33 up", "deal 33 32,182",
                                               "face 47 down", "deal 47 125,60"}));
    EXPECT_EQ(view.pauses, (std::vector<int>{100, 100, 100, 100, 100}));
    EXPECT_EQ(engine().playerHands().item(1)->bet(), 10);
    EXPECT_EQ(engine().currentHandIndex(), 1);
    EXPECT_TRUE(engine().roundDealt());
    EXPECT_EQ(view.statuses.front(), "Playing...");
    // The dealer total counts only the up card, 9, while the 8 is still hidden; the player has 10
    // + 7 = 17.
    EXPECT_EQ(view.handTotals, "Player: 17 vs Dealer: 9");
    EXPECT_TRUE(view.handTotalsVisible);
    EXPECT_EQ(statistics.calls, std::vector<std::string>{"0+"}) << "the hand is counted";
}

TEST_F(OpeningDealTest, HandTotalsHideWhenSwitchedOff) {
    rules.options.showHandTotals = 0;
    deal({"10C", "9D", "7H", "8S"});
    EXPECT_FALSE(view.handTotalsVisible);
}

TEST_F(OpeningDealTest, APlayerBlackjackIsPaidAtOnce) {
    deal({"AC", "10D", "KH", "8S"});
    EXPECT_FALSE(engine().handInPlay());
    // From 90 at the table, the stake of 10 comes back with 15 for the blackjack: 90 + 10 + 15 =
    // 115.
    EXPECT_EQ(engine().tableMoney(), 115) << "10 paid 3 to 2 and taken back";
    EXPECT_EQ(engine().gameWins(), 1);
    EXPECT_TRUE(std::count(view.statuses.begin(), view.statuses.end(), "BlackJack!"));
    EXPECT_EQ(lastStatus(), "Player Wins");
    EXPECT_TRUE(messageShown("Player has BlackJack!"));
    EXPECT_EQ(view.wins, "1 - 0 - 0");
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"0+", "4", "1", "5", "5", "5"}));
}

TEST_F(OpeningDealTest, ABlackjackAgainstATenWithPeekingIsPaidAtOnce) {
    rules.houseRules.dealerPeeks = PeekRule::UnderAceOrTen;
    // The dealer shows a 10 with an 8 underneath, so the peek finds no blackjack and the player's
    // blackjack is still paid at once.
    deal({"AC", "10D", "KH", "8S"});
    EXPECT_EQ(engine().tableMoney(), 115);
    EXPECT_FALSE(messageShown("Dealer has BlackJack."));
}

TEST_F(OpeningDealTest, TheBlackjackAnnouncementFollowsTheCharacter) {
    // Agent 0 drops the announcement but leaves the 3 to 2 payment of 115 unchanged.
    rules.selections.agent = 0;
    deal({"AC", "10D", "KH", "8S"});
    EXPECT_FALSE(messageShown("Player has BlackJack!"));
    EXPECT_EQ(engine().tableMoney(), 115);
}

TEST_F(OpeningDealTest, PeekingUnderAnAceSettlesADealerBlackjackAtOnce) {
    // Insurance is off so the dealer's ace up raises no insurance offer before the peek.
    rules.houseRules.insurance = 0;
    // The player has 9 + 7 and the dealer an ace up over a king, so the peek ends the round, the
    // stake of 10 is lost and the bet spot empties.
    deal({"9C", "AD", "7H", "KS"});
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_TRUE(messageShown("Dealer has BlackJack."));
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_EQ(engine().gameLosses(), 1);
    EXPECT_EQ(view.betSpot.totalValue(), 0);
    EXPECT_EQ(statistics.count(players::Result::Loss), 1);
}

TEST_F(OpeningDealTest, NoPeekUnderATenWithPeekingUnderAces) {
    // The dealer shows a king over an ace; under the default peek rule used here nothing is
    // checked until the player stands.
    deal({"9C", "KD", "7H", "AS"});
    EXPECT_TRUE(engine().handInPlay()) << "the blackjack shows only when the dealer plays";
    EXPECT_FALSE(messageShown("Dealer has BlackJack."));
    engine().stand();
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(engine().tableMoney(), 90);
}

TEST_F(OpeningDealTest, BlackjackAgainstBlackjackPushesAndTheStakeRides) {
    // Both sides hold blackjack: A + Q for the player and K + A for the dealer.
    deal({"AC", "KD", "QH", "AS"});
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Push");
    EXPECT_EQ(engine().gamePushes(), 1);
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_EQ(betOnSpot(), 10) << "the stake stays on the spot";
    EXPECT_EQ(statistics.count(players::Result::Push), 1);
    // The next deal needs no new commitment.
    deal({"10C", "9D", "7H", "8S"});
    EXPECT_TRUE(engine().handInPlay());
    EXPECT_EQ(engine().tableMoney(), 90);
}

TEST_F(OpeningDealTest, BlackjackAutoWinBeatsADealerBlackjack) {
    rules.houseRules.blackjackAutoWin = 1;
    // With blackjackAutoWin set, the same two blackjacks pay the player 3 to 2 instead of pushing.
    deal({"AC", "KD", "QH", "AS"});
    EXPECT_EQ(engine().tableMoney(), 115);
    EXPECT_EQ(lastStatus(), "Player Wins");
}

TEST_F(OpeningDealTest, AShoeAtItsShufflePointShowsTheCutCardAndIsRebuilt) {
    // Four decks make 208 cards and a third of them is about 69.3, so 69 remaining is at or under
    // the shuffle point and the shoe is rebuilt before the deal.
    rules.options.decks = 4;
    rules.options.shufflePointText = "1/3 Cards Remaining";
    newGame();
    placeBet(10);
    // Empty the shoe down to exactly 69 cards through the test's own deals.
    Shoe* shoe = const_cast<Shoe*>(engine().shoe());
    while (shoe->cardsRemaining() > 69) {
        shoe->deal(Face::Up);
    }
    // The cards are stacked for the rebuilt shoe, so a first player card of 10 shows that the new
    // shoe was dealt from.
    random.stackShoe(4, {"10C", "9D", "7H", "8S"});
    engine().deal();
    EXPECT_EQ(engine().shoe()->cardsRemaining(), 208 - 4) << "a fresh shoe";
    EXPECT_EQ(engine().playerHands().item(1)->item(1)->name, "10");
}

TEST_F(OpeningDealTest, AShoeAboveItsShufflePointIsNotRebuilt) {
    rules.options.decks = 4;
    rules.options.shufflePointText = "1/3 Cards Remaining";
    newGame();
    placeBet(10);
    Shoe* shoe = const_cast<Shoe*>(engine().shoe());
    // 70 cards is still above a third of 208, so the four cards come from the same shoe and leave
    // 66.
    while (shoe->cardsRemaining() > 70) {
        shoe->deal(Face::Up);
    }
    engine().deal();
    EXPECT_EQ(engine().shoe()->cardsRemaining(), 66);
}

TEST_F(OpeningDealTest, ToughHandsDealAnAceOrAPair) {
    // Across 40 rounds with tough hands on, each player hand with two cards must open with an ace
    // or a pair; the guard skips a round that left no such hand.
    rules.options.toughHands = 1;
    rules.houseRules.insurance = 0;
    for (int round = 0; round < 40; ++round) {
        deal({});
        const Hand* hand = engine().playerHands().item(1);
        if (hand && hand->count() >= 2) {
            const bool ace = hand->item(1)->name == "Ace";
            const bool pair = hand->item(1)->name == hand->item(2)->name;
            EXPECT_TRUE(ace || pair) << hand->item(1)->name << " " << hand->item(2)->name;
        }
        if (engine().handInPlay()) {
            engine().stand();
        }
        // When the round is over and no bet is committed, money under 10 starts a new game before
        // the next bet, so the loop never runs out of stake.
        if (!engine().betCommitted()) {
            if (engine().tableMoney() < 10) {
                newGame();
            }
            placeBet(10);
        }
    }
}

TEST_F(OpeningDealTest, ToughHandsKindsComeFromTheRandomSource) {
    // The first queued value picks the kind of tough hand and the second picks the small card, so
    // the player holds Ace and 3 whatever card was stacked first for the player.
    rules.options.toughHands = 1;
    rules.houseRules.insurance = 0;
    random.queue(0.2); // kind 1: soft hand
    random.stackShoe(1, {"5C", "AD", "3H", "2S"});
    random.queue(0.3); // the small card: Int(8 * 0.3 + 1) = 3
    engine().deal();
    const Hand* hand = engine().playerHands().item(1);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->item(1)->name, "Ace");
    EXPECT_EQ(hand->item(2)->name, "3");
    EXPECT_EQ(hand->bet(), 10);
}

} // namespace
} // namespace brelvan::test
