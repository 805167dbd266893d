/*
 * Plays hands at the table in Training Mode with the shipped single-deck strategy, pressing keys
 * through TableInput while BasicStrategyChecker judges each play. QuietInput stubs out the view,
 * and RecordingOutput keeps the messages and error labels the checker sends so tests can assert on
 * them. The tests check that a wrong play is held back with an explanation and that Shift lets a
 * play through unchecked. They also check that error logging lets a mistake through and logs it.
 */
#include "core/table/table_input.h"
#include "core/training/basic_strategy_checker.h"
#include "core/training/strategy_file.h"
#include "engine_fixture.h"

namespace brelvan::test {
namespace {

using key = table::TableKey;

// This input view draws nothing and never reports the guide as busy.
class QuietInput : public table::InputView {
public:
    void showButtonState(table::ActionButton, table::ButtonLook) override {}
    void clearActionPanel() override {}
    bool guideBusy() const override { return false; }
    void stopGuide() override {}
};

class RecordingOutput : public training::TrainingOutput {
public:
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void setErrorLabel(const std::string& play) override { labels.push_back(play); }
    void mistakeLogged() override {}
    std::vector<std::string> messages;
    std::vector<std::string> labels;
};

// The table in Training Mode with the shipped single-deck strategy, played through its keys.
class TrainingTableTest : public EngineTest {
protected:
    TrainingTableTest() {
        rules.houseRules.insurance = false;
        rules.selections.trainingMode = true;
        rules.selections.strategyFile =
            std::filesystem::path(BRELVAN_SHIPPED_DATA) / "Single Deck.KVS";
        training::loadStrategy(rules.selections.strategyFile, tables);
        // The checker becomes the fixture's judge before the game starts, so every play made by a
        // key is judged.
        checker.judge = &strategy;
        newGame();
        placeBet(10);
    }
    // Sends a full press and release, as a keyboard would.
    void key(table::TableKey code, bool modifiers = false) {
        input.hotKeyDown(code, modifiers);
        input.hotKeyUp(code, modifiers);
    }
    int cardsInHand() const { return engine().playerHands().item(1)->count(); }

    StrategyTables tables;
    training::ErrorLog log;
    RecordingOutput output;
    // The checker is given this fixture's tables, rules, log and output. The error-logging test
    // sets its option after construction and the option still takes effect.
    training::BasicStrategyChecker strategy{
        tables, rules.houseRules, rules.options, rules.selections, log, output};
    QuietInput inputView;
    table::TableInput input{engine(), rules.options, inputView};
};

TEST_F(TrainingTableTest, AWrongStandIsExplainedAndTheHandStaysToPlay) {
    // The player holds 10 and 2 against a King, as the logged line in the last test shows, and the
    // strategy says to hit 12 here.
    deal({"10C", "KD", "2H", "8S", "5C"});
    ASSERT_TRUE(engine().handInPlay());
    key(key::S);
    EXPECT_TRUE(engine().handInPlay());
    ASSERT_EQ(output.messages.size(), 1u);
    EXPECT_EQ(output.messages.front(),
              "You must hit on 12 with a King showing. The Dealer has a Strong card so hitting "
              "will increase your chance of winning the hand.");
    key(key::H);
    // The hit is not blocked, so a third card joins the hand and brings it to hard 17, as the next
    // test shows.
    EXPECT_EQ(cardsInHand(), 3) << "the right play goes ahead";
}

TEST_F(TrainingTableTest, ShiftStandsWithoutAdviceAndTheNextPlayIsCheckedAgain) {
    deal({"10C", "KD", "2H", "8S", "5C", "2D", "3D"});
    key(key::H);
    ASSERT_EQ(cardsInHand(), 3) << "hard 17";
    // Holding Shift hits hard 17 against the strategy with no message. The plain hit that follows,
    // on 19, is refused again.
    key(key::H, true);
    EXPECT_EQ(cardsInHand(), 4) << "hit on hard 17 with Shift held";
    EXPECT_TRUE(output.messages.empty());
    key(key::H);
    EXPECT_EQ(cardsInHand(), 4) << "hard 19 is checked again";
    EXPECT_EQ(output.messages.size(), 1u);
}

TEST_F(TrainingTableTest, ErrorLoggingLetsTheMistakeThroughAndLogsIt) {
    rules.options.errorLogging = true;
    deal({"10C", "KD", "2H", "8S", "5C"});
    key(key::S);
    EXPECT_FALSE(engine().handInPlay()) << "the stand went ahead";
    EXPECT_TRUE(output.messages.empty());
    // The label carries the right play's code, H. The log line names both hands and both plays and
    // ends in CRLF.
    EXPECT_EQ(output.labels, std::vector<std::string>{"H"});
    EXPECT_EQ(log.text(),
              "Player 10 2  vs Dealer's King     You Stood when you should have Hit.\r\n");
}

} // namespace
} // namespace brelvan::test
