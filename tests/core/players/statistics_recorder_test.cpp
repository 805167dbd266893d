#include "engine_fixture.h"

namespace brelvan::test {
namespace {

using StatisticsRecorderTest = EngineTest;

// The drills pause the table's statistics: a round played meanwhile records nothing, and the
// next one after the pause is recorded whole.
TEST_F(StatisticsRecorderTest, APausedRecorderRecordsNothingUntilResumed) {
    recorder.pause();
    startWithBet(10);
    deal({"10C", "10D", "9H", "8S"});
    engine().stand();
    EXPECT_TRUE(statistics.calls.empty());

    recorder.resume();
    startWithBet(10);
    deal({"10C", "10D", "9H", "8S"});
    engine().stand();
    EXPECT_EQ(statistics.count(players::Result::Win), 1);
    EXPECT_EQ(statistics.calls.front(), "0+") << "the hand is counted";
}

// The entries carry the money as the table stood when each happened.
TEST_F(StatisticsRecorderTest, EveryEntryCarriesTheBankAsItStood) {
    struct Watch : players::PlayerStatistics {
        void record(players::Result, bool, const players::TableMoney& money) override {
            balances.push_back(money.balance);
        }
        void store() override {}
        std::vector<std::int32_t> balances;
    } watch;
    players::StatisticsRecorder watching{watch};
    events.subscribe(watching);
    selectPlayer(500, 100);
    engine().newGame();
    placeBet(10);
    deal({"10C", "10D", "9H", "8S"});
    engine().stand(); // 19 against 18: the bet of 10 wins 10
    ASSERT_FALSE(watch.balances.empty());
    EXPECT_EQ(watch.balances.back(), 510);
    events.unsubscribe(watching);
}

} // namespace
} // namespace brelvan::test
