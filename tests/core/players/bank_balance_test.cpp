// The player's file holds, at the end of every round, all the money the player has: the bank
// away from the table, the money at the table and whatever stays on the spot for the next
// round. A program stopped between rounds loses nothing; one stopped during a round loses at
// most that round's bets.

#include "engine_fixture.h"

#include "core/players/player_file_statistics.h"
#include "core/players/player_record.h"

#include <functional>

namespace brelvan::players {
namespace {

struct RoundCase {
    const char* name;
    std::vector<std::string> cards;
    std::function<void(table::TableEngine&)> play;
};

void standUntilDone(table::TableEngine& engine) {
    while (engine.handInPlay()) {
        engine.stand();
    }
}

// Rounds of every kind of ending, each from a stacked shoe: player, dealer, player, hole card,
// then the cards drawn.
std::vector<RoundCase> roundCases() {
    auto nothing = [](table::TableEngine&) {};
    return {
        {"won", {"10C", "10D", "QH", "7S"}, standUntilDone},
        {"lost", {"10C", "10D", "7H", "9S"}, standUntilDone},
        {"pushed", {"10C", "10D", "9H", "9S"}, standUntilDone},
        {"blackjack", {"AC", "10D", "KH", "7S"}, nothing},
        {"blackjacks pushed", {"AC", "AD", "KH", "KS"}, nothing},
        {"surrendered", {"10C", "10D", "6H", "7S"}, [](auto& e) { e.surrender(); }},
        {"doubled and won",
         {"6C", "10D", "5H", "7S", "10H"},
         [](auto& e) {
             e.doubleDown();
             standUntilDone(e); // a riding bet above the table money is not doubled
         }},
        {"split, one won and one pushed",
         {"8C", "10D", "8H", "7S", "QC", "9C"},
         [](auto& e) {
             e.split();
             standUntilDone(e);
         }},
        {"busted", {"10C", "10D", "6H", "7S", "9C"}, [](auto& e) { e.hitOrDeal(); }},
    };
}

class BankBalanceTest : public test::EngineTest {
protected:
    BankBalanceTest() {
        rules.options.winLoseSounds = false;
        rules.houseRules.insurance = false;
        rules.houseRules.surrender = SurrenderRule::Late;
        selectPlayer(5000, 500);
        events.subscribe(fileRecorder);
    }

    // What the player's file holds.
    std::int32_t storedBalance() const {
        return readPlayerRecord(*stores.player).value().currentBalance;
    }

    // All the player's money: the bank away from the table and everything at and on it.
    std::int32_t allTheMoney() const { return awayFromTable + wealth(); }

    void startGame() {
        engine().newGame();
        awayFromTable = engine().storedBalance() - engine().tableMoney();
    }

    PlayerFileStatistics file{{stores.player, rules, {}}};
    StatisticsRecorder fileRecorder{file};
    std::int32_t awayFromTable = 0;
};

TEST_F(BankBalanceTest, ThePlayersFileHoldsAllTheirMoneyAtEveryRoundsEnd) {
    const std::vector<RoundCase> cases = roundCases();
    for (const bool letItRide : {false, true}) {
        rules.options.letItRide = letItRide;
        startGame();
        for (int round = 0; round < 18; ++round) {
            const RoundCase& c = cases[static_cast<std::size_t>(round) % cases.size()];
            SCOPED_TRACE(std::string(letItRide ? "let it ride, " : "") + "round " +
                         std::to_string(round) + ", " + c.name);
            if (round == 9) {
                startGame();
                ASSERT_EQ(storedBalance(), allTheMoney()) << "a new game takes the whole bank";
            }
            // A bet left on the spot (a push, a riding bet) is the next round's bet.
            if (engine().canCommitBet()) {
                placeBet(10 + 5 * (round % 4));
                ASSERT_EQ(storedBalance(), allTheMoney())
                    << "a committed bet is the player's until it is dealt";
            }
            deal(c.cards);
            c.play(engine());
            ASSERT_FALSE(engine().handInPlay());
            ASSERT_EQ(storedBalance(), allTheMoney())
                << "on the spot " << betOnSpot() << ", at the table " << engine().tableMoney();
        }
    }
}

// The bank window shows the file's balance and hands it back to the table when the stake
// changes; the stake on the spot is in it once, not twice.
TEST_F(BankBalanceTest, TheBanksBalanceTakenBackByTheTableCountsTheSpotOnce) {
    startGame();
    placeBet(20);
    deal({"10C", "10D", "9H", "9S"});
    engine().stand();
    ASSERT_EQ(lastStatus(), "Push");
    ASSERT_EQ(betOnSpot(), 20) << "a pushed stake stays on the spot";
    const std::int32_t bank = storedBalance();
    EXPECT_EQ(bank, 5000);

    engine().bankChanged(bank, 200);
    engine().newGame();
    EXPECT_EQ(engine().storedBalance(), 5000);
    EXPECT_EQ(storedBalance(), 5000);
    EXPECT_EQ(engine().tableMoney(), 200);
}

// During a round the bets in play are left out: a program stopped then loses that round.
TEST_F(BankBalanceTest, TheBetsOfARoundInPlayAreLeftOut) {
    startGame();
    placeBet(30);
    EXPECT_EQ(storedBalance(), 5000);
    deal({"10C", "10D", "7H", "9S"});
    ASSERT_TRUE(engine().handInPlay());
    EXPECT_EQ(storedBalance(), 4970);
}

} // namespace
} // namespace brelvan::players
