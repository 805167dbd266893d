// The player's file is written once for each command of the table, however many entries the
// command records: a split and a double move money several times over.

#include "engine_fixture.h"

#include <functional>

namespace brelvan::players {
namespace {

// Counts the entries recorded and the writes they are stored in.
class CountingStore : public PlayerStatistics {
public:
    void record(Result, bool, const TableMoney&) override {
        ++recorded;
        ++waiting;
    }
    void store() override {
        if (waiting > 0) {
            ++writes;
        }
        waiting = 0;
    }
    int recorded = 0;
    int waiting = 0; // recorded and not yet stored
    int writes = 0;
};

class PlayerFileWritesTest : public test::EngineTest {
protected:
    PlayerFileWritesTest() {
        rules.houseRules.insurance = false;
        rules.houseRules.dealerPeeks = PeekRule::Never;
        rules.houseRules.doubleAfterSplit = true;
        events.subscribe(recorder);
    }
    ~PlayerFileWritesTest() override { events.unsubscribe(recorder); }

    CountingStore store;
    StatisticsRecorder recorder{store};
};

TEST_F(PlayerFileWritesTest, ARoundWithASplitAndADoubleWritesOncePerCommand) {
    startWithBet(10);
    // Eights against 7 and 10: the first eight takes a 3 and doubles to 21, the second takes
    // a 9 and stands; the dealer stands on 17.
    random.stackShoe(rules.options.decks, {"8C", "7D", "8H", "10S", "3C", "10H", "9D"});
    struct Step {
        const char* name;
        std::function<void()> command;
    };
    const Step steps[] = {
        {"a hit that deals the round", [&] { engine().hitOrDeal(); }},
        {"split", [&] { engine().split(); }},
        {"double", [&] { engine().doubleDown(); }},
        {"stand", [&] { engine().stand(); }},
    };
    for (const Step& step : steps) {
        store.writes = 0;
        const int recordedBefore = store.recorded;
        step.command();
        EXPECT_GT(store.recorded - recordedBefore, 0) << step.name << " records";
        EXPECT_EQ(store.writes, 1) << step.name;
        EXPECT_EQ(store.waiting, 0) << step.name << ": all it recorded is stored";
    }
    ASSERT_EQ(engine().playerHands().count(), 2);
    EXPECT_TRUE(engine().playerHands().item(1)->doubleDown);
    EXPECT_FALSE(engine().handInPlay());
}

} // namespace
} // namespace brelvan::players
