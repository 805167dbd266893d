/*
 * Checks TableWindowView, the layer the rest of the program calls to show a hand: pause, labels,
 * the count line, side bet plates, cards, the cut card, and the guide and callbacks. It also
 * checks FeltWidget's layers, repaints and arrow. The fixture builds a felt, a card library and a
 * view with no guide or callbacks, and each test reads the results back from the felt's widgets.
 * Views built in a test share the fixture's felt, so what one view sets is visible to the other.
 */
#include "app/cards/card_library.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/shadow_label.h"
#include "app/presentation/side_bet_plate.h"
#include "app/presentation/status_window.h"
#include "app/presentation/table_window_view.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::app {
namespace {

class TableWindowViewTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so felt and cards exist before the view takes them.
    TableWindowViewTest()
        : view(felt, cards, nullptr, {}) {
        // A deal duration of 0 keeps dealt cards from waiting on animation.
        cards.setDealDuration(0);
    }

    SideBetPlate& sevens() { return *felt.superSevensPlate(); }
    SideBetPlate& overUnder() { return *felt.overUnderPlate(); }

    FeltWidget felt;
    CardLibrary cards;
    TableWindowView view;
};

// Zero and negative pauses return without processing events, so the 0 ms timer fires only inside
// pause(50).
TEST_F(TableWindowViewTest, PauseOfZeroReturnsWithoutRunningEvents) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    view.pause(0);
    EXPECT_FALSE(fired) << "no event loop ran";
    view.pause(-10);
    EXPECT_FALSE(fired);
    view.pause(50);
    EXPECT_TRUE(fired);
}

// Both timers fall within the 50 ms pause and fire during it. The 45 ms lower bound allows for
// timer coarseness, and the 1000 ms upper bound catches a pause that hangs.
TEST_F(TableWindowViewTest, PauseWaitsItsTimeWhileTimersFire) {
    int fired = 0;
    QTimer::singleShot(10, [&] { ++fired; });
    QTimer::singleShot(20, [&] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    view.pause(50);
    EXPECT_GE(clock.elapsed(), 45);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(fired, 2);
}

TEST_F(TableWindowViewTest, BetLabelShowsTheCurrencySymbolAndAmount) {
    const std::vector<std::tuple<QString, std::int32_t, QString>> cases = {
        {"$", 0, "Bet: $0"},
        {"$", 37, "Bet: $37"},
        {"$", 10000, "Bet: $10000"},
        {"€", 1500, "Bet: €1500"},
    };
    // "$" is the default symbol before any call. A symbol stays set until it is changed.
    EXPECT_EQ(felt.chipArea()->currentBetLabel()->text(), "Bet: $0");
    for (const auto& [symbol, amount, text] : cases) {
        view.setCurrencySymbol(symbol);
        view.updateBetLabel(amount);
        EXPECT_EQ(felt.chipArea()->currentBetLabel()->text(), text);
    }
}

TEST_F(TableWindowViewTest, StatusCallsReachTheirLabels) {
    view.updateStatus("Dealer Wins");
    view.updateWins("2 - 3 - 1");
    view.updateCurrentBalance(95);
    view.updateGambler("Bartholomew Fitzgerald-Smythe");
    view.setDecksLabel("8 Decks");
    const StatusWindow& status = *felt.status();
    EXPECT_EQ(status.statusLabel()->text(), "Dealer Wins");
    EXPECT_EQ(status.winsLabel()->text(), "2 - 3 - 1");
    EXPECT_EQ(status.balanceLabel()->text(), "95");
    // updateGambler cuts names to 20 characters, as StatusWindow does.
    EXPECT_EQ(status.playerLabel()->text(), "Bartholomew Fitzgera");
    EXPECT_EQ(status.playerLabel()->text().size(), 20);
    EXPECT_EQ(status.decksLabel()->text(), "8 Decks");
}

// Each updateCurrentCount calls the callback again, so the second call shows "+2". The fixture's
// view has no callback and leaves the shared label as it is.
TEST_F(TableWindowViewTest, TheCountLineReadsTheCallback) {
    TableWindowView::Callbacks callbacks;
    int reads = 0;
    callbacks.currentCount = [&] { return "+" + std::to_string(++reads); };
    TableWindowView counting(felt, cards, nullptr, callbacks);
    counting.updateCurrentCount();
    counting.updateCurrentCount();
    EXPECT_EQ(felt.status()->countLabel()->text(), "+2");
    view.updateCurrentCount(); // without a callback the line stays
    EXPECT_EQ(felt.status()->countLabel()->text(), "+2");
}

TEST_F(TableWindowViewTest, AHiddenCountLineStaysHiddenUntilShownAgainCurrent) {
    TableWindowView::Callbacks callbacks;
    int running = 3;
    callbacks.currentCount = [&] { return std::to_string(running) + " / 1"; };
    TableWindowView counting(felt, cards, nullptr, callbacks);
    ShadowLabel& line = *felt.status()->countLabel();
    EXPECT_EQ(line.toolTip(), "Click to Show/Hide Count");
    // A value passed in is shown as given, without calling the callback.
    counting.updateCurrentCount(-4);
    EXPECT_EQ(line.text(), "-4") << "a value is shown alone";
    QSignalSpy clicks(felt.status(), &StatusWindow::countClicked);
    // Clicking only emits countClicked: had it hidden the line, the toggle below would unhide it
    // and "Hidden" would not show.
    QTest::mouseClick(&line, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    counting.toggleCountHidden();
    EXPECT_EQ(line.text(), "Hidden");
    running = 5;
    // While the line is hidden, neither the callback nor a passed value replaces "Hidden". Showing
    // it again reads the callback, which now gives 5.
    counting.updateCurrentCount();
    counting.updateCurrentCount(0);
    EXPECT_EQ(line.text(), "Hidden");
    counting.toggleCountHidden();
    EXPECT_EQ(line.text(), "5 / 1");
}

TEST_F(TableWindowViewTest, HandTotalsShowOnlyWhenAsked) {
    ShadowLabel& totals = *felt.chipArea()->handTotalLabel();
    EXPECT_FALSE(totals.isVisibleTo(&felt));
    view.setHandTotals("Player: 17 vs Dealer: 9");
    view.setHandTotalsVisible(true);
    EXPECT_TRUE(totals.isVisibleTo(&felt));
    EXPECT_EQ(totals.text(), "Player: 17 vs Dealer: 9");
    view.setHandTotalsVisible(false);
    EXPECT_FALSE(totals.isVisibleTo(&felt));
}

// A fraction of 1/3 gives 36.33, rounded to 36, and 50 percent gives 52.5, rounded half to even to
// 52.
TEST_F(TableWindowViewTest, MarkerAndPercentBarReachTheDeckStatus) {
    view.setShufflePointMarker(1.0 / 3);
    view.setShufflePointMarkerVisible(true);
    view.drawPercentBar(50);
    const DeckStatusBar& bar = *felt.status()->deckStatus();
    EXPECT_EQ(bar.markerX(), 36);
    EXPECT_TRUE(bar.splitLine()->isVisibleTo(&felt));
    EXPECT_EQ(bar.fillWidth(), 52);
}

TEST_F(TableWindowViewTest, SideBetAmountsAndLightsReachTheirPlates) {
    EXPECT_EQ(sevens().amountLabel()->text(), "$0");
    // setSideBetAmounts sets both plates, while setSuperSevensAmount changes only Super Sevens.
    view.setSideBetAmounts("$5");
    EXPECT_EQ(sevens().amountLabel()->text(), "$5");
    EXPECT_EQ(overUnder().amountLabel()->text(), "$5");
    view.setSuperSevensAmount("$500");
    EXPECT_EQ(sevens().amountLabel()->text(), "$500");
    EXPECT_EQ(overUnder().amountLabel()->text(), "$5");

    const QColor red = SideBetPlate::IdleColour;
    const QColor green = SideBetPlate::LitColour;
    using Lights = table::Felt::SideBetLights;
    // Each light on alone, then all on, and every other light is checked to stay idle.
    const std::vector<Lights> cases = {
        {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
        {false, false, true, false},  {false, false, false, true}, {true, true, true, true},
    };
    for (const Lights& lights : cases) {
        view.setSideBetLights(lights);
        EXPECT_EQ(sevens().winnerLabel()->colour(), lights.superSevensWon ? green : red);
        EXPECT_EQ(sevens().lostLabel()->colour(), lights.superSevensLost ? green : red);
        EXPECT_EQ(overUnder().winnerLabel()->colour(), lights.overUnderWon ? green : red);
        EXPECT_EQ(overUnder().lostLabel()->colour(), lights.overUnderLost ? green : red);
    }
}

// The mark starts hidden, sits at (82, 8) for Over and (82, 35) for Under, and hides when asked.
// The Super Sevens plate has no mark.
TEST_F(TableWindowViewTest, TheOverUnderMarkSitsOnTheChosenCircle) {
    ShadowLabel& mark = *overUnder().markLabel();
    EXPECT_EQ(mark.objectName(), "lblOU_X");
    EXPECT_FALSE(mark.isVisibleTo(&felt));
    view.setOverUnderMark(true, table::OverUnder::Over);
    EXPECT_TRUE(mark.isVisibleTo(&overUnder()));
    EXPECT_EQ(mark.pos(), QPoint(82, 8));
    view.setOverUnderMark(true, table::OverUnder::Under);
    EXPECT_EQ(mark.pos(), QPoint(82, 35));
    view.setOverUnderMark(false, table::OverUnder::Over);
    EXPECT_FALSE(mark.isVisibleTo(&overUnder()));
    EXPECT_EQ(sevens().markLabel(), nullptr);
}

TEST_F(TableWindowViewTest, TheHouseRuleShowsOneSideBetPlateOnTop) {
    struct Case {
        int sidebet;
        bool sevensShown;
        bool overUnderShown;
    };
    // Rules 0 and 1 show neither plate, 2 shows Super Sevens and 3 shows Over/Under. The shown
    // plate is raised to the last child. The final 2 after 0 checks that a plate hidden by one
    // rule shows again.
    for (const Case& c : std::vector<Case>{{1, false, false},
                                           {2, true, false},
                                           {3, false, true},
                                           {0, false, false},
                                           {2, true, false}}) {
        view.showSideBetAreas(static_cast<SideBetRule>(c.sidebet));
        EXPECT_EQ(sevens().isVisibleTo(&felt), c.sevensShown) << c.sidebet;
        EXPECT_EQ(overUnder().isVisibleTo(&felt), c.overUnderShown) << c.sidebet;
        if (c.sevensShown || c.overUnderShown) {
            // The last child is painted last, over its siblings.
            const QWidget* shown = c.sevensShown ? felt.superSevensPlate() : felt.overUnderPlate();
            EXPECT_EQ(felt.children().back(), shown) << c.sidebet;
        }
    }
}

TEST_F(TableWindowViewTest, CardsGoToTheFeltOrTheChipArea) {
    // The card's status is set before it is dealt, so it lands face down. The chip area accepts
    // negative positions.
    view.setCardStatus(5, Face::Down);
    view.dealCardOnFelt(5, 125, 60);
    view.drawCardOnFelt(40, 20, 170);
    view.drawCardOnChipArea(40, -47, -85);
    const auto onFelt = felt.drawnCards();
    ASSERT_EQ(onFelt.size(), 2u);
    EXPECT_FALSE(onFelt[0].faceUp) << "the hole card lies face down";
    EXPECT_EQ(onFelt[0].topLeft, QPoint(125, 60));
    EXPECT_TRUE(onFelt[1].faceUp);
    const auto onChipArea = felt.chipArea()->drawnCards();
    ASSERT_EQ(onChipArea.size(), 1u);
    EXPECT_EQ(onChipArea[0].cardNumber, 40);
    EXPECT_EQ(onChipArea[0].topLeft, QPoint(-47, -85));

    // clearChipArea clears only the chip area's cards.
    view.clearChipArea();
    EXPECT_EQ(felt.chipArea()->drawnCardCount(), 0);
    EXPECT_EQ(felt.drawnCardCount(), 2) << "the felt keeps its cards";
}

TEST_F(TableWindowViewTest, TheCutCardShowsOnlyWhenAsked) {
    const QWidget* cutCard = felt.findChild<QWidget*>("shpCutCard");
    ASSERT_NE(cutCard, nullptr);
    // The pixel (50, 80) lies inside the cut card's rectangle, so it is reddish when the card is
    // shown and matches the bare felt when it is hidden.
    EXPECT_EQ(cutCard->geometry(), QRect(15, 35, 71, 96));
    const QColor before = felt.grab().toImage().pixelColor(50, 80);
    EXPECT_FALSE(felt.cutCardVisible());
    view.setCutCardVisible(true);
    EXPECT_TRUE(felt.cutCardVisible());
    const QColor shown = felt.grab().toImage().pixelColor(50, 80);
    EXPECT_GT(shown.red(), 150);
    EXPECT_LT(shown.green(), 60);
    view.setCutCardVisible(false);
    EXPECT_EQ(felt.grab().toImage().pixelColor(50, 80), before);
}

// A guide that writes down what he is asked to say, busy and on a tour.
struct RecordingGuide final : TableGuide {
    // The guide holds a reference, so the vector must outlive it.
    std::vector<std::string>& calls;

    explicit RecordingGuide(std::vector<std::string>& calls)
        : calls(calls) {}
    bool busy() const override { return true; }
    bool tourRunning() const override { return true; }
    void showMessage(const std::string& text, const std::string& animation,
                     bool pointAtBet) override {
        // Writes text/animation, adding /bet when the guide should point at the bet.
        calls.push_back(text + "/" + animation + (pointAtBet ? "/bet" : ""));
    }
    void showNotice(const std::string& text, int number) override {
        calls.push_back(text + std::to_string(number));
    }
};

TEST_F(TableWindowViewTest, TheGuideAndTheCallbacksAnswerForTheRestOfTheProgram) {
    // Without a guide or callbacks the view answers No, reports no guide activity, formats with
    // "$" and ignores messages.
    EXPECT_FALSE(view.askYesNo("Would You Like Insurance?", "Insurance")) << "No by default";
    EXPECT_FALSE(view.guideBusy());
    EXPECT_FALSE(view.tourRunning());
    EXPECT_EQ(view.formatCurrency(1250), "$1250");
    view.showMessage("Hello", "Greet", false); // nothing happens, nothing breaks

    std::vector<std::string> calls;
    RecordingGuide guide(calls);
    TableWindowView::Callbacks callbacks;
    callbacks.askYesNo = [&](const std::string& text, const std::string& title) {
        calls.push_back(title + ": " + text);
        return true;
    };
    // The fifth argument sets the currency symbol. The guide and callbacks receive their calls in
    // the order made.
    TableWindowView wired(felt, cards, &guide, callbacks, QStringLiteral("kr"));
    wired.showMessage("Good Luck!", "Greet", true);
    EXPECT_TRUE(wired.askYesNo("Sure?", "Attention"));
    wired.showNotice("No player", 5);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Good Luck!/Greet/bet", "Attention: Sure?", "No player5"}));
    EXPECT_TRUE(wired.guideBusy());
    EXPECT_TRUE(wired.tourRunning());
    EXPECT_EQ(wired.formatCurrency(30), "kr30") << "as the money labels write it";
}

// Counts the paint events a widget receives and the area they cover.
class PaintCounter : public QObject {
public:
    // Installs itself as an event filter on the widget, so it sees the widget's paint events
    // first.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false lets each paint event still reach the widget.
        return false;
    }
};

TEST(FeltWidget, AChangedLabelRepaintsOnlyItself) {
    FeltWidget felt;
    felt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&felt));
    // Waiting for exposure and running pending events lets the first paints finish before counting
    // starts.
    QCoreApplication::processEvents();
    StatusWindow& status = *felt.status();
    PaintCounter changed(status.balanceLabel());
    PaintCounter sibling(status.winsLabel());
    PaintCounter window(&status);
    status.setBalance(4321);
    // qWait runs the event loop, so the repaint queued by setBalance actually happens.
    QTest::qWait(50);
    EXPECT_GE(changed.paints, 1);
    EXPECT_EQ(sibling.paints, 0);
    // The status window may repaint under the label, but only within the label's own rectangle.
    EXPECT_TRUE(QRegion(status.balanceLabel()->geometry()).contains(window.painted.boundingRect()))
        << "the window under the label repaints no more than the label's place";
}

// The felt starts at 637 x 437. Layers are found by object name, and a null rect means only that
// the layer exists is checked. Both side bet plates share nearly one place and start hidden.
TEST(FeltWidget, HasItsLayersWhereTheyBelong) {
    FeltWidget felt;
    EXPECT_EQ(felt.objectName(), "picFelt");
    EXPECT_EQ(felt.size(), QSize(637, 437));
    const std::vector<std::pair<const char*, QRect>> layers = {
        {"picStatus", QRect(419, 0, 229, 148)},
        {"picChipArea", QRect(356, 279, 277, 261)},
        {"picAction", QRect(0, 324, 190, 123)},
        {"picS7", QRect(185, 362, 114, 68)},
        {"PicOU", QRect(184, 362, 114, 68)},
        {"PicDeckStatus", QRect()},
        {"lblCurrentBet", QRect()},
        {"lblHandTotal", QRect()},
        {"lblBetAmount_S7", QRect()},
        {"lblBetAmount_OU", QRect()},
        {"lblWinner_S7", QRect()},
        {"lblLost_S7", QRect()},
        {"lblWinner_OU", QRect()},
        {"lblLost_OU", QRect()},
        {"lblOU_X", QRect()},
        {"SplitLine", QRect()},
    };
    for (const auto& [name, geometry] : layers) {
        const QWidget* layer = felt.findChild<QWidget*>(name);
        ASSERT_NE(layer, nullptr) << name;
        if (!geometry.isNull()) {
            EXPECT_EQ(layer->geometry(), geometry) << name;
        }
    }
    EXPECT_FALSE(felt.superSevensPlate()->isVisibleTo(&felt));
    EXPECT_FALSE(felt.overUnderPlate()->isVisibleTo(&felt));
    EXPECT_EQ(felt.findChild<QWidget*>("PicDeckStatus")->size(), QSize(109, 17));
}

TEST(FeltWidget, SaysOnceThatItWasFirstPainted) {
    FeltWidget felt;
    QSignalSpy painted(&felt, &FeltWidget::firstPainted);
    // Two grabs paint twice but must signal once. The signal may arrive later, so the test waits
    // for it and then processes events to catch any second one.
    felt.grab();
    felt.grab();
    EXPECT_TRUE(painted.wait(1000));
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.count(), 1);
}

TEST(FeltWidget, DrawsTheArrowLikeACardAtItsPosition) {
    FeltWidget felt;
    const QColor bare = felt.grab().toImage().pixelColor(16 + 20, 20 + 138);
    // The arrow counts as one drawing operation. The pixel 16 right of and 20 below its position
    // turns yellow, and clearDrawing brings back the bare felt.
    felt.drawHandArrow(20, 138);
    EXPECT_EQ(felt.operationCount(), 1);
    const QColor arrow = felt.grab().toImage().pixelColor(16 + 20, 20 + 138);
    EXPECT_GT(arrow.red(), 200);
    EXPECT_GT(arrow.green(), 180);
    EXPECT_LT(arrow.blue(), 120) << "yellow";
    EXPECT_NE(arrow, bare);
    felt.clearDrawing();
    EXPECT_EQ(felt.grab().toImage().pixelColor(16 + 20, 20 + 138), bare);
}

} // namespace
} // namespace brelvan::app
