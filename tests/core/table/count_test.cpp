/*
 * Follows the running count kept in a CountState through real rounds at the table, with an example
 * counting system that the fixture puts in use. The engine and the counting functions share that
 * state. Face-up cards add their values as they are dealt, the hole card counts when it is turned,
 * and useCountingSystem or stopCounting change the state between or during rounds. Tests check the
 * count after each event, the count line text and what the view is told to show.
 */
#include "core/counting/counting_system.h"
#include "core/counting/remaining_decks.h"
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

// The table's count through real rounds, with the counting system of the example: a start of
// -4, the low cards +1, Aces and tens -1.
class TableCountTest : public EngineTest {
protected:
    TableCountTest() {
        counting::CountingSystem system;
        system.startCount = -4;
        // Ranks index the values, 1 for the Ace and 10 for the ten-valued cards, so twos to sixes
        // count +1 and sevens to nines 0.
        system.values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        rules.selections.countingSystemFile = folder.data() / "Example.KVC";
        counting::useCountingSystem(system, count, rules, stores.main);
    }
};

TEST_F(TableCountTest, ANewGameShowsTheStartCountAlone) {
    EXPECT_EQ(count.runningCount, -4) << "Use starts from the start count";
    engine().newGame();
    EXPECT_EQ(view.countShown, std::optional<std::int32_t>(-4));
    EXPECT_EQ(count.runningCount, -4);
}

TEST_F(TableCountTest, FaceUpCardsCountAsTheyLandAndTheHoleCardOnlyWhenTurned) {
    newGame();
    placeBet(10);
    random.stackShoe(rules.options.decks, {"5C", "KD", "9H", "6S", "10C"});
    std::vector<std::int32_t> counts;
    struct Watcher : table::RoundListener {
        std::vector<std::int32_t>& counts;
        const CountState& count;
        Watcher(std::vector<std::int32_t>& c, const CountState& s)
            : counts(c)
            , count(s) {}
        // The count is read inside the event, so each entry already includes the card that raised
        // it; the face-down 6 leaves it at -4.
        void onRoundEvent(const table::RoundEvent& event) override {
            if (std::holds_alternative<table::event::CardDealt>(event) ||
                std::holds_alternative<table::event::HoleCardTurned>(event)) {
                counts.push_back(count.runningCount);
            }
        }
    } watcher(counts, count);
    events.subscribe(watcher);
    engine().deal();
    EXPECT_EQ(counts, (std::vector<std::int32_t>{-3, -4, -4, -4}))
        << "the 5 up, the King up, the 9 up, the 6 face down";
    engine().stand();
    events.unsubscribe(watcher);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{-3, -4, -4, -4, -3, -4}))
        << "the 6 turned, then the dealer draws a ten to 26";
    EXPECT_EQ(count.runningCount, -4);
    EXPECT_FALSE(view.countShown) << "a seen card shows the running and the true count";
}

// A counting system put in use during a round values the cards still in the shoe; the hole
// card, dealt face down before it, keeps the value it was dealt with when it is turned.
TEST_F(TableCountTest, ASystemPutInUseDuringARoundLeavesTheHoleCardsValue) {
    struct Case {
        const char* name;
        bool countingAtTheDeal;
        std::int32_t holeCardValue;
    };
    for (const Case& c :
         {Case{"another system in use", true, 1}, Case{"no system in use", false, 0}}) {
        SCOPED_TRACE(c.name);
        // The second case starts with counting stopped, so the 6 is dealt with no value at all.
        if (!c.countingAtTheDeal) {
            counting::stopCounting(count, rules, stores.main);
        }
        newGame();
        placeBet(10);
        deal({"9C", "KD", "9H", "6S", "10C"});
        ASSERT_TRUE(engine().handInPlay());

        counting::CountingSystem sixesLow;
        sixesLow.startCount = 3;
        // The new system counts a 6 at -5 and tens at +2. A result of 3 + 1 + 2 in the first case
        // therefore proves the hole 6 kept its +1 from the example system.
        sixesLow.values[6] = -5;
        sixesLow.values[10] = 2;
        counting::useCountingSystem(sixesLow, count, rules, stores.main);
        engine().stand();
        EXPECT_EQ(count.runningCount, 3 + c.holeCardValue + 2)
            << "the hole 6 as it was dealt, then the dealer's ten by the new system";
    }
}

TEST_F(TableCountTest, TheCountLineDividesByTheDecksLeftInTheTablesShoe) {
    rules.options.decks = 6;
    newGame();
    placeBet(10);
    deal({"2C", "3D", "4H", "KS"});
    ASSERT_TRUE(engine().handInPlay());
    // The 2, 3 and 4 add +1 each; the King goes face down as the hole card and is not counted yet.
    EXPECT_EQ(count.runningCount, -4 + 3);
    EXPECT_EQ(engine().shoe()->cardsRemaining(), 312 - 4);
    // Six decks hold 312 cards; with 308 left, the running count of -1 divided by about 5.9 decks
    // shows as 0.
    EXPECT_EQ(counting::countLineText(count.runningCount, engine().shoe()->cardsRemaining()),
              "-1 / 0");
}

TEST_F(TableCountTest, WithCountingOffNothingIsCounted) {
    counting::stopCounting(count, rules, stores.main);
    newGame();
    placeBet(10);
    deal({"5C", "KD", "9H", "6S", "10C"});
    engine().stand();
    EXPECT_EQ(count.runningCount, 0);
    EXPECT_EQ(view.countUpdates, 1) << "only the new game's start count";
}

} // namespace
} // namespace brelvan::test
