/*
 * Sends made-up mouse and key events to the table's input layer and checks what reaches the
 * engine. The tests cover which panel button lights or looks pressed, which parts of the felt,
 * spot, rack and side-bet circles take a click, and which keys act on press, on release or on
 * every repeat. TableInput is built over the fixture's engine and options and reports button
 * looks, panel clears and guide queries to a recording view. Play keys act on the release of a
 * press the table took, so tests pair hotKeyDown with hotKeyUp, repeat downs to stand in for
 * auto-repeat, and use forgetHeldKeys or a busy guide to drop presses.
 */
#include "core/table/table_input.h"

#include "engine_fixture.h"

namespace brelvan::test {
namespace {

using table::MouseButton;
using Button = table::ActionButton;
using Look = table::ButtonLook;
using key = table::TableKey;

// Records what the input layer asks of the view; busy stands for a speaking guide, and guideStops
// counts the requests to stop it.
class RecordingInputView : public table::InputView {
public:
    void showButtonState(table::ActionButton, table::ButtonLook) override {
        shown.push_back("look");
    }
    void clearActionPanel() override { shown.push_back("clear"); }
    bool guideBusy() const override { return busy; }
    void stopGuide() override { ++guideStops; }

    std::vector<std::string> shown;
    bool busy = false;
    int guideStops = 0;
};

class TableInputTest : public EngineTest {
protected:
    // A fresh game with no bet placed, so each test decides whether and how a bet is made.
    TableInputTest() {
        rules.houseRules.insurance = 0;
        newGame();
    }

    // Only the release is sent, so felt clicks must act on release alone.
    void click(int x, int y, MouseButton button = MouseButton::Left) {
        input.feltMouseRelease(x, y, button);
    }
    // One whole press: down then up, with the same modifier state at both edges.
    void key(table::TableKey code, bool modifiers = false) {
        input.hotKeyDown(code, modifiers);
        input.hotKeyUp(code, modifiers);
    }
    // Stacks the next round's cards in the order the deal takes them.
    void stackRound(const std::vector<std::string>& cards) { random.stackShoe(1, cards); }

    // Declared before input, so it exists by the time input is built with it.
    RecordingInputView inputView;
    table::TableInput input{engine(), rules.options, inputView};
};

// (50, 20) lies on Hit/Deal and (150, 20) on Stand; moving to (5, 5), outside every button, puts
// both back to Normal, clears the panel and drops the hand pointer.
TEST_F(TableInputTest, HoveringLightsOneButtonAtATime) {
    input.panelMouseMove(50, 20);
    EXPECT_EQ(input.buttonState(Button::HitOrDeal), Look::Lit);
    input.panelMouseMove(150, 20);
    EXPECT_EQ(input.buttonState(Button::HitOrDeal), Look::Normal);
    EXPECT_EQ(input.buttonState(Button::Stand), Look::Lit);
    EXPECT_TRUE(input.panelWantsHandPointer());
    input.panelMouseMove(5, 5);
    EXPECT_EQ(input.buttonState(Button::Stand), Look::Normal);
    EXPECT_FALSE(input.panelWantsHandPointer());
    EXPECT_EQ(inputView.shown.back(), "clear");
}

// (17, 14) is the Hit button's top-left corner and counts as inside; x 120 is its right edge and
// lies on neither button.
TEST_F(TableInputTest, ButtonEdgesBelongToTheFirstButton) {
    input.panelMouseMove(17, 14);
    EXPECT_EQ(input.buttonState(Button::HitOrDeal), Look::Lit) << "left and top are inside";
    input.panelMouseMove(120, 20);
    EXPECT_EQ(input.buttonState(Button::HitOrDeal), Look::Normal) << "right is outside";
    EXPECT_EQ(input.buttonState(Button::Stand), Look::Normal);
}

TEST_F(TableInputTest, AKeyShowsThePressedButtonAndActsOnRelease) {
    // Player 6 and 5 against 9 and 8; the double draws the 10 for 21, and the dealer stands, so
    // the round settles on release.
    placeBet(10);
    stackRound({"6C", "9D", "5H", "8S", "10C"});
    key(key::H); // deals
    ASSERT_TRUE(engine().handInPlay());
    input.hotKeyDown(key::D, true);
    EXPECT_EQ(input.buttonState(Button::DoubleDown), Look::Pressed);
    EXPECT_EQ(engine().playerHands().item(1)->count(), 2) << "nothing happens until release";
    input.hotKeyUp(key::D, true);
    EXPECT_FALSE(engine().handInPlay()) << "doubled and settled";
    EXPECT_EQ(input.buttonState(Button::DoubleDown), Look::Normal);
}

// What the play check saw of the override when it was asked.
class OverrideSpy : public table::PlayChecker {
public:
    // Returns true so every play goes ahead; only what the spy was shown matters.
    bool checkPlay(Play, const table::PlaySituation& situation) override {
        seen.push_back(situation.overridden);
        return true;
    }
    std::vector<bool> seen;
};

// The spy lives as long as the fixture whose checker points at it.
class TableInputOverrideTest : public TableInputTest {
protected:
    OverrideSpy spy;
};

// An override set at press survives a later repeat without the modifier; only a press and a
// release both without it leave the check unoverridden.
TEST_F(TableInputOverrideTest, AModifierHeldAtEitherEdgeOfAPlayKeyOverridesTheCheck) {
    struct Case {
        bool atPress;
        bool atRelease;
        bool repeatedWithout; // the key repeats its press after the modifier is let go
        bool overrides;
    };
    const Case cases[] = {
        {true, true, false, true},    {true, false, false, true}, {false, true, false, true},
        {false, false, false, false}, {true, false, true, true},
    };
    // Training mode sends the stand through the checker, which now hands the situation to the spy.
    rules.selections.trainingMode = true;
    checker.judge = &spy;
    for (const Case& c : cases) {
        // The previous case's stand ended the round, so each case bets and deals afresh.
        placeBet(10);
        // Player 10 and 2 against 10 and 8, so the stand settles the round at once.
        stackRound({"10C", "10D", "2H", "8S", "10H"});
        key(key::H); // deals
        ASSERT_TRUE(engine().handInPlay());
        spy.seen.clear();
        input.hotKeyDown(key::S, c.atPress);
        if (c.repeatedWithout) {
            input.hotKeyDown(key::S, false);
        }
        input.hotKeyUp(key::S, c.atRelease);
        ASSERT_EQ(spy.seen.size(), 1u);
        EXPECT_EQ(spy.seen[0], c.overrides)
            << "held at press " << c.atPress << ", at release " << c.atRelease;
        EXPECT_FALSE(engine().handInPlay()) << "stood";
    }
}

// With a bet placed but no round, the D, S, P and R keys deal nothing.
TEST_F(TableInputTest, PlaysOtherThanDealWaitForARound) {
    placeBet(10);
    key(key::D);
    key(key::S);
    key(key::P);
    key(key::R);
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_TRUE(view.dealt.empty());
}

// The left release on Hit/Deal deals; then a right press over Stand keeps the Normal look, yet the
// right release over it still stands.
TEST_F(TableInputTest, ARightReleaseOverStandStands) {
    placeBet(10);
    stackRound({"10C", "9D", "8H", "8S"});
    input.panelMouseRelease(50, 20, MouseButton::Left, false);
    ASSERT_TRUE(engine().handInPlay());
    input.panelMousePress(150, 20, MouseButton::Right);
    EXPECT_EQ(input.buttonState(Button::Stand), Look::Normal)
        << "only the left button shows the pressed look";
    input.panelMouseRelease(150, 20, MouseButton::Right, false);
    EXPECT_FALSE(engine().handInPlay());
}

// The bet starts at 5 and the chip makes it 10; a click on the spot at (230, 230) commits it, and
// a click on open felt deals.
TEST_F(TableInputTest, TheSpotCommitsAndThenTheFeltDeals) {
    engine().adjustBet(table::TableEngine::BetAdjustment::AddChip, 5);
    click(230, 230);
    EXPECT_TRUE(engine().betCommitted());
    EXPECT_EQ(engine().tableMoney(), 90);
    stackRound({"10C", "9D", "8H", "8S"});
    click(600, 50);
    EXPECT_TRUE(engine().handInPlay());
}

// (600, 50) is open felt; with no bet it only prompts.
TEST_F(TableInputTest, AClickFarFromTheSpotWithoutABetAsksForOne) {
    click(600, 50);
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_EQ(view.messages.back(), "Please place your bet by clicking the Red $ sign.");
}

TEST_F(TableInputTest, TheCurrentCardHitsOrStands) {
    // Player 5 and 3 against 9 and 8; the hit takes the 2.
    placeBet(10);
    stackRound({"5C", "9D", "3H", "8S", "2C", "KD"});
    click(600, 50);
    ASSERT_TRUE(engine().handInPlay());
    click(25, 175, MouseButton::Right); // the first card, under the second: nothing
    EXPECT_TRUE(engine().handInPlay());
    // (40, 200) lies on the second card, the last one in the hand.
    EXPECT_TRUE(input.feltWantsHandPointer(40, 200));
    click(40, 200); // the last card: hit
    EXPECT_EQ(engine().playerHands().item(1)->count(), 3);
    // The third card lies 12 right and 12 down from the second at (44, 194); adding 71 and 96
    // reaches its far corner, which still counts as on the card.
    click(44 + 71, 194 + 96, MouseButton::Right); // its far corner: stand
    EXPECT_FALSE(engine().handInPlay());
}

// A right click on the spot, or on a chip lying on it, takes the committed bet back; a left click
// on that chip neither deals nor moves money.
TEST_F(TableInputTest, ARightClickOnTheSpotOrItsChipsTakesTheBetBack) {
    placeBet(10);
    click(200, 200, MouseButton::Right);
    EXPECT_EQ(engine().tableMoney(), 100);
    placeBet(10);
    click(240, 235, MouseButton::Left); // on a 5 chip: nothing
    EXPECT_EQ(engine().tableMoney(), 90);
    EXPECT_FALSE(engine().handInPlay());
    click(240, 235, MouseButton::Right);
    EXPECT_EQ(engine().tableMoney(), 100);
}

TEST_F(TableInputTest, ABetBuiltButNotCommittedIsNotDealt) {
    // The bet grows from 5 to 10 but is not committed, so the felt click below prompts instead of
    // dealing and no money leaves the table.
    input.chipAreaMouseRelease(95, 100, MouseButton::Left); // a 5 chip: the bet label says 10
    ASSERT_EQ(engine().currentBet(), 10);
    click(600, 50);
    EXPECT_FALSE(engine().handInPlay());
    EXPECT_TRUE(view.dealt.empty());
    EXPECT_EQ(view.messages.back(), "Please place your bet by clicking the Red $ sign.");
    EXPECT_EQ(engine().tableMoney(), 100);
}

TEST_F(TableInputTest, ChipsNotYetOnTheSpotDoNotCoverIt) {
    // Each Equals adds 5 to the starting 5.
    key(key::Equals);
    key(key::Equals); // 15: a 5 chip added to the bet, but not drawn on the spot
    // The spot still draws only the committed chips, so this point counts as the spot itself and
    // commits the 15, leaving 85.
    click(240, 235);  // where that chip will lie once committed
    EXPECT_TRUE(engine().betCommitted());
    EXPECT_EQ(engine().tableMoney(), 85);
}

TEST_F(TableInputTest, AnEmptyRackSlotTakesNoClick) {
    // With 130 the rack has no 100 chip; redrawRack makes the rack follow the money set directly.
    table::TableStaging::setTableMoney(engine(), 130); // the rack shows no 100 chip
    table::TableStaging::redrawRack(engine());
    // The empty slot neither shows the hand pointer nor changes the bet from its starting 5.
    EXPECT_FALSE(input.chipAreaWantsHandPointer(175, 90));
    input.chipAreaMouseRelease(175, 90, MouseButton::Left);
    EXPECT_EQ(engine().currentBet(), 5);
    EXPECT_TRUE(input.chipAreaWantsHandPointer(130, 90)) << "the 25 stack";
}

// Equals and NumPadPlus raise the bet and Minus lowers it, by 5 each; B commits and H deals, after
// which the bet keys change nothing.
TEST_F(TableInputTest, PlusAndEqualsRaiseTheBetOutsideARound) {
    key(key::Equals);
    EXPECT_EQ(engine().currentBet(), 10);
    key(key::NumPadPlus);
    EXPECT_EQ(engine().currentBet(), 15);
    key(key::Minus);
    EXPECT_EQ(engine().currentBet(), 10);
    key(key::B);
    stackRound({"10C", "9D", "8H", "8S"});
    key(key::H);
    ASSERT_TRUE(engine().handInPlay());
    key(key::Equals);
    key(key::NumPadMinus);
    EXPECT_EQ(engine().currentBet(), 10) << "ignored during a round";
}

TEST_F(TableInputTest, TheRackAddsAndRemovesChipsByStack) {
    // 100 at the table: five 1s, nine 5s and two 25s.
    input.chipAreaMouseRelease(130, 90, MouseButton::Left);
    // Clicking the 25 stack adds 25 to the starting 5.
    EXPECT_EQ(engine().currentBet(), 30);
    // y 80, higher on the same two-chip stack, still hits it.
    input.chipAreaMouseRelease(130, 92 - 6 * 2, MouseButton::Left); // the top of the stack
    EXPECT_EQ(engine().currentBet(), 55);
    // A right click on the 5 stack takes a 5 off.
    input.chipAreaMouseRelease(90, 100, MouseButton::Right);
    EXPECT_EQ(engine().currentBet(), 50);
    input.chipAreaMouseRelease(170, 90, MouseButton::Left); // no 100 stack: no box
    EXPECT_EQ(engine().currentBet(), 50);
}

// y 34 lies on both the Over and the Under circle; the click raises the side bet only once and
// settles on Under.
TEST_F(TableInputTest, TheSharedEdgeOfOverAndUnderRaisesOnceAndChoosesUnder) {
    rules.houseRules.sideBet = SideBetRule::OverUnder;
    input.overUnderMouseRelease(90, 34, MouseButton::Left);
    EXPECT_EQ(engine().sideBetStake(), 5);
    EXPECT_TRUE(engine().overUnderMarkVisible());
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Under);
}

// The first click on a circle raises the bet; a left click on the other circle moves the mark
// without raising, and a right click lowers.
TEST_F(TableInputTest, ClickingTheOtherCircleOnlyMovesTheMark) {
    rules.houseRules.sideBet = SideBetRule::OverUnder;
    input.overUnderMouseRelease(90, 20, MouseButton::Left); // Over: raise
    EXPECT_EQ(engine().sideBetStake(), 5);
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Over);
    input.overUnderMouseRelease(90, 50, MouseButton::Left); // Under: move only
    EXPECT_EQ(engine().sideBetStake(), 5);
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Under);
    input.overUnderMouseRelease(90, 50, MouseButton::Right); // Under again: lower
    EXPECT_EQ(engine().sideBetStake(), 0);
}

// Under Super Sevens one Left press stakes 1 and FullStop takes it off; under Over/Under, O and U
// pick the circle.
TEST_F(TableInputTest, SideBetKeys) {
    rules.houseRules.sideBet = SideBetRule::SuperSevens;
    key(key::Left);
    EXPECT_EQ(engine().sideBetStake(), 1);
    key(key::FullStop);
    EXPECT_EQ(engine().sideBetStake(), 0);
    rules.houseRules.sideBet = SideBetRule::OverUnder;
    key(key::O);
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Over);
    key(key::U);
    EXPECT_EQ(engine().overUnderChoice(), table::OverUnder::Under);
}

// A key held down repeats its press (the keyboard's auto-repeat) before its one release.
TEST_F(TableInputTest, AHeldKeyActsOnceExceptTheBetsPlusAndMinus) {
    struct Case {
        table::TableKey code;
        const char* what;
    };
    const Case cases[] = {{key::B, "B"},
                          {key::Left, "Left"},
                          {key::Comma, "comma"},
                          {key::Equals, "equals"},
                          {key::Minus, "minus"}};
    // Over/Under is on, so Left and Comma have a side bet to change.
    rules.houseRules.sideBet = SideBetRule::OverUnder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each key, so no case inherits the last one's bets.
        newGame();
        // Adding 25 to the starting 5 gives 30, so four steps of 5 down end at 10.
        engine().adjustBet(table::TableEngine::BetAdjustment::AddChip, 25);
        const std::int32_t bet = engine().currentBet();
        const std::int32_t money = engine().tableMoney();
        // Four downs before one up stand in for a key held through three auto-repeats.
        for (int press = 0; press < 4; ++press) {
            input.hotKeyDown(c.code, false);
        }
        input.hotKeyUp(c.code, false);
        switch (c.code) {
        case key::B:
            EXPECT_TRUE(engine().betCommitted());
            EXPECT_EQ(engine().tableMoney(), money - bet) << "committed once";
            break;
        case key::Left:
        case key::Comma:
            EXPECT_EQ(engine().sideBetStake(), rules.options.betIncrement) << "one press, one step";
            break;
        case key::Equals:
            EXPECT_EQ(engine().currentBet(), bet + 4 * rules.options.betIncrement)
                << "every repeat";
            break;
        case key::Minus:
            EXPECT_EQ(engine().currentBet(), bet - 4 * rules.options.betIncrement)
                << "every repeat";
            break;
        default:
            break;
        }
    }
}

TEST_F(TableInputTest, HittingTwiceTakesTwoPressesHoweverLongEachIsHeld) {
    placeBet(10);
    // Player 2 and 3 against 9 and 8; the two hits take the 2s, reaching 9 with no bust.
    stackRound({"2C", "9D", "3H", "8S", "2D", "2H", "2S", "3C"});
    key(key::H); // deals
    ASSERT_TRUE(engine().handInPlay());
    // Ten downs per press, yet only each release hits, once.
    for (int pressed = 1; pressed <= 2; ++pressed) {
        for (int repeat = 0; repeat < 10; ++repeat) {
            input.hotKeyDown(key::H, false);
            EXPECT_EQ(input.buttonState(Button::HitOrDeal), Look::Pressed)
                << "Hit looks pressed while held";
        }
        input.hotKeyUp(key::H, false);
        EXPECT_EQ(engine().playerHands().item(1)->count(), 2 + pressed);
    }
}

// The release of a press the table never took plays nothing: a press dropped while the guide
// spoke, or made in a menu or window before the table had the keyboard again.
TEST_F(TableInputTest, AReleaseWithoutItsPressPlaysNothing) {
    placeBet(10);
    stackRound({"10C", "9D", "8H", "8S", "2C"});
    // The press comes while the guide speaks and is dropped, so its release finds no press to
    // complete.
    inputView.busy = true;
    input.hotKeyDown(key::H, false);
    inputView.busy = false;
    input.hotKeyUp(key::H, false);
    EXPECT_FALSE(engine().handInPlay()) << "the press came while the guide spoke";
    EXPECT_TRUE(view.dealt.empty());

    input.hotKeyDown(key::H, false);
    input.forgetHeldKeys(); // a window opened over the table
    EXPECT_EQ(input.buttonState(Button::HitOrDeal), Look::Normal);
    input.hotKeyUp(key::H, false);
    EXPECT_FALSE(engine().handInPlay()) << "the key was let go in that window";

    key(key::H);
    EXPECT_TRUE(engine().handInPlay()) << "a whole press at the table deals";
}

// Left acts at its press: the press before forgetHeldKeys raised once, and with the key no longer
// held, the next press counts as new rather than a repeat and raises again, giving two steps.
TEST_F(TableInputTest, AKeyLetGoElsewhereActsAgainOnItsNextPress) {
    rules.houseRules.sideBet = SideBetRule::OverUnder;
    input.hotKeyDown(key::Left, false);
    input.forgetHeldKeys();
    key(key::Left);
    EXPECT_EQ(engine().sideBetStake(), 2 * rules.options.betIncrement);
}

// While the guide speaks, the bet key, the Hit/Deal button and the spot are all ignored, leaving
// the bet at 5 and uncommitted; Escape is still taken and stops the guide.
TEST_F(TableInputTest, WhileTheGuideSpeaksOnlyEscapeActs) {
    inputView.busy = true;
    key(key::Equals);
    input.panelMouseRelease(50, 20, MouseButton::Left, false);
    click(230, 230);
    EXPECT_EQ(engine().currentBet(), 5);
    EXPECT_FALSE(engine().betCommitted());
    key(key::Escape);
    EXPECT_EQ(inputView.guideStops, 1);
}

TEST_F(TableInputTest, NoPlayStartsWhileTheEngineWaitsBetweenCards) {
    placeBet(10);
    stackRound({"10C", "9D", "8H", "8S", "2C"});
    int nestedAttempts = 0;
    // onPause runs whenever the engine waits between cards, so these attempts come in the middle
    // of the deal.
    view.onPause = [&] {
        ++nestedAttempts;
        key(key::H);
        click(40, 200);
    };
    key(key::H);
    // Cleared so later pauses no longer call back into the input layer.
    view.onPause = nullptr;
    EXPECT_GT(nestedAttempts, 0);
    ASSERT_TRUE(engine().handInPlay());
    EXPECT_EQ(engine().playerHands().item(1)->count(), 2) << "no hit slipped in during the deal";
}

} // namespace
} // namespace brelvan::test
