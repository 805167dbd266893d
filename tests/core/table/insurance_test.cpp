/*
 * Tests the insurance offer and its settling against a dealer's ace up card. The view answers the
 * engine's two questions from answers queued beforehand. Each test restarts through start(), buys
 * through buyInsurance(), deals a fixed order (player, dealer up, player, dealer hole, then draws)
 * and checks messages, statuses and money from a start of 100. The insurance stake is half the bet
 * rounded half to even; a win returns it plus twice its size.
 */
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

class InsuranceTest : public EngineTest {
protected:
    // Restarts and bets, then clears view records and statistics calls so that checks see only the
    // round that follows.
    void start(std::int32_t bet) {
        newGame();
        placeBet(bet);
        view.clearRecords();
        statistics.calls.clear();
    }
    // One yes for the offer and one for the second, warning question.
    void buyInsurance() {
        view.answer(true);
        view.answer(true);
    }
};

TEST_F(InsuranceTest, IsOfferedTwiceAgainstAnAce) {
    start(10);
    // Only the first question gets a yes, and the insurance is not taken.
    view.answer(true);
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_EQ(view.questions, (std::vector<std::string>{
                                  "Would You Like Insurance?",
                                  "Insurance is a Sucker Bet. \nUnless you are counting cards "
                                  "you never take Insurance...Never.\nAre you SURE you want "
                                  "Insurance?"}));
    EXPECT_FALSE(engine().insuranceTaken());
    EXPECT_EQ(view.count("ask Insurance:"), 1);
}

TEST_F(InsuranceTest, NotOfferedWhenTheHouseSaysNo) {
    rules.houseRules.insurance = 0;
    start(10);
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_TRUE(view.questions.empty());
}

TEST_F(InsuranceTest, APaidInsuranceCoversTheLostBet) {
    start(10);
    buyInsurance();
    // Worked: 100 less the bet of 10 and insurance of 5 is 85; the dealer's blackjack takes the
    // bet and the insurance returns 15, back to 100.
    deal({"10C", "AD", "9H", "KS"});
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_TRUE(std::count(view.statuses.begin(), view.statuses.end(), "Won Insurance."));
    EXPECT_EQ(lastStatus(), "Dealer Wins");
    EXPECT_EQ(engine().tableMoney(), 100) << "where it stood before the bet was committed";
    EXPECT_EQ(engine().insuranceBet(), 0);
    EXPECT_TRUE(messageShown("Dealer has BlackJack."));
    EXPECT_EQ(statistics.count(players::Result::Loss), 1);
}

TEST_F(InsuranceTest, ALostInsuranceLeavesTheRoundInPlay) {
    start(10);
    buyInsurance();
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_TRUE(engine().handInPlay());
    EXPECT_TRUE(messageShown("Dealer does not have BlackJack."));
    EXPECT_TRUE(std::count(view.statuses.begin(), view.statuses.end(), "Lost Insurance."));
    EXPECT_EQ(engine().tableMoney(), 85);
    EXPECT_EQ(engine().insuranceBet(), 0);
    EXPECT_FALSE(engine().insuranceTaken());
    engine().stand();
    EXPECT_EQ(engine().tableMoney(), 105);
}

TEST_F(InsuranceTest, HalfAnOddBetRoundsToEven) {
    // Half of 15 is 7.5, which goes to 8; half of 5 is 2.5, which goes to 2.
    start(15);
    buyInsurance();
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_EQ(engine().tableMoney(), 100 - 15 - 8);
    start(5);
    buyInsurance();
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_EQ(engine().tableMoney(), 100 - 5 - 2);
}

TEST_F(InsuranceTest, ExactlyHalfTheBetIsNotEnough) {
    start(10);
    // Set after the bet is committed, so 5 is exactly half of the 10 and the purchase is refused.
    table::TableStaging::setTableMoney(engine(), 5);
    buyInsurance();
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_TRUE(messageShown("Sorry, you don't have enough money for Insurance.  You need at "
                             "least half of your initial bet. "));
    EXPECT_FALSE(engine().insuranceTaken());
    EXPECT_EQ(engine().tableMoney(), 5);
}

TEST_F(InsuranceTest, WithoutPeekingItIsSettledWhenTheDealerPlays) {
    rules.houseRules.dealerPeeks = PeekRule::Never;
    start(10);
    buyInsurance();
    deal({"10C", "AD", "9H", "7S"});
    EXPECT_TRUE(view.messages.empty()) << "nothing is said at the deal";
    EXPECT_EQ(engine().tableMoney(), 85);
    engine().stand();
    EXPECT_TRUE(messageShown("Dealer does not have BlackJack."));
    EXPECT_EQ(engine().tableMoney(), 105);
}

TEST_F(InsuranceTest, WithoutPeekingAPaidInsuranceShowsAtThePlay) {
    rules.houseRules.dealerPeeks = PeekRule::Never;
    start(10);
    buyInsurance();
    deal({"10C", "AD", "9H", "KS"});
    engine().stand();
    EXPECT_TRUE(messageShown("Dealer has BlackJack."));
    EXPECT_EQ(engine().tableMoney(), 100);
}

TEST_F(InsuranceTest, ABlackjackWithAnInsuranceNobodyPeekedAtIsStillSettled) {
    rules.houseRules.dealerPeeks = PeekRule::Never;
    rules.houseRules.blackjackAutoWin = 1;
    start(10);
    buyInsurance();
    deal({"AC", "AD", "KH", "KS"});
    // The blackjack wins 25, the insurance of 5 pays 15.
    EXPECT_EQ(engine().tableMoney(), 100 - 10 - 5 + 25 + 15);
}

TEST_F(InsuranceTest, ALostInsuranceNeverComesBackWithThePushedBet) {
    rules.houseRules.dealerPeeks = PeekRule::Never;
    start(10);
    buyInsurance();
    // The player's 6 and 4 double on the King to 20 against the ace and 9; the push returns the
    // bet but not the 5 of insurance.
    deal({"6C", "AD", "4H", "9S", "KC"});
    engine().doubleDown(); // 20 against the dealer's 20
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(lastStatus(), "Push");
    EXPECT_EQ(engine().tableMoney(), 100 - 5) << "only the insurance is lost";
}

TEST_F(InsuranceTest, SurrenderingSettlesABoughtInsurance) {
    rules.houseRules.dealerPeeks = PeekRule::Never;
    rules.houseRules.surrender = SurrenderRule::Late;
    start(10);
    buyInsurance();
    // Surrendering 16 returns 5 of the 10, and the 5 of insurance is lost once the hole 7 shows no
    // blackjack.
    deal({"10C", "AD", "6H", "7S"});
    engine().surrender();
    EXPECT_TRUE(messageShown("Dealer does not have BlackJack."));
    EXPECT_EQ(engine().tableMoney(), 100 - 10 - 5 + 5);
}

TEST_F(InsuranceTest, TheHoleCardTurnedForInsuranceIsCountedOnce) {
    rules.selections.countingMode = true;
    count.values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    start(10);
    buyInsurance();
    deal({"9C", "AD", "9H", "KS"});
    // By these values a 9 counts 0 and an ace or a King -1 each, so -2 means the hole King was
    // counted once.
    EXPECT_EQ(count.runningCount, -1 - 1) << "the ace up, then the king underneath";
}

} // namespace
} // namespace brelvan::test
