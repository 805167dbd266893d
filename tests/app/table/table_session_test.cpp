#include "app/table/table_session.h"

#include "app/presentation/action_panel.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/key_codes.h"
#include "app/presentation/shadow_label.h"
#include "app/presentation/side_bet_plate.h"
#include "app/shell/main_window.h"
#include "core/settings/ini_file.h"
#include "core/table/table_input.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::optional<table::TableKey> key;
};

class KeyCodeTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodeTest, MapsTheKey) {
    const QKeyEvent event(QEvent::KeyPress, GetParam().qtKey, GetParam().modifiers);
    EXPECT_EQ(tableKey(event), GetParam().key);
}

using key = table::TableKey;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(KeyCase{Qt::Key_H, Qt::NoModifier, key::H},
                      KeyCase{Qt::Key_R, Qt::ShiftModifier, key::R},
                      KeyCase{Qt::Key_Plus, Qt::KeypadModifier, key::NumPadPlus},
                      KeyCase{Qt::Key_Plus, Qt::ShiftModifier, key::Equals},
                      KeyCase{Qt::Key_Equal, Qt::NoModifier, key::Equals},
                      KeyCase{Qt::Key_Minus, Qt::KeypadModifier, key::NumPadMinus},
                      KeyCase{Qt::Key_Minus, Qt::NoModifier, key::Minus},
                      KeyCase{Qt::Key_Comma, Qt::NoModifier, key::Comma},
                      KeyCase{Qt::Key_Period, Qt::NoModifier, key::FullStop},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, key::Left},
                      KeyCase{Qt::Key_Escape, Qt::NoModifier, key::Escape},
                      KeyCase{Qt::Key_Q, Qt::NoModifier, std::nullopt}));

// The table window with the real engine and widgets; messages and questions are answered by
// script, in the message window ("None" chosen for the character). An unknown deal speed
// leaves every pause at 0.
class TableSessionTest : public ::testing::Test {
protected:
    explicit TableSessionTest(const char* dealSpeed = "Instant")
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        root.write("Data/KVQ.DAT",
                   std::string("[Messages]\r\nTours=False\r\nNoCurrentPlayer=False\r\n"
                               "[Options]\r\nAgentChar=0\r\nDealSpeed=") +
                       dealSpeed + "\r\n[House Rules]\r\nInsurance=0\r\n");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        window->startUp();
        window->show();
        felt = window->felt();
    }

    table::TableEngine& engine() { return window->table().engine(); }

    void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget, button, Qt::NoModifier, at);
    }
    // A key goes where the user's would: to the widget that has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), static_cast<Qt::Key>(key), modifiers);
    }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
    FeltWidget* felt = nullptr;
};

TEST_F(TableSessionTest, APlayerBetsWithTheRackAndKeysCommitsAndDeals) {
    window->mnuFileItem(0)->trigger();
    EXPECT_EQ(prompts.dialogs, QStringList{"frmMessage"}) << "the greeting";
    ASSERT_TRUE(engine().gameActive());

    click(felt->chipArea(), QPoint(126 + 10, 92 + 10)); // a 25 chip
    press(Qt::Key_Equal);
    EXPECT_EQ(engine().currentBet(), 35);
    click(felt, QPoint(232, 230)); // the red spot
    EXPECT_TRUE(engine().betCommitted());
    EXPECT_EQ(engine().tableMoney(), 65);
    click(felt, QPoint(500, 150)); // anywhere: deal
    ASSERT_TRUE(engine().roundDealt());
    if (engine().handInPlay()) {
        click(felt->actionPanel(), QPoint(140, 25)); // Stand
    }
    EXPECT_FALSE(engine().handInPlay());
}

TEST_F(TableSessionTest, KeysActOnTheirRelease) {
    window->mnuFileItem(0)->trigger();
    press(Qt::Key_B);
    ASSERT_TRUE(engine().betCommitted());
    QTest::keyPress(window.get(), Qt::Key_H);
    EXPECT_FALSE(engine().roundDealt());
    EXPECT_EQ(felt->actionPanel()->buttonState(table::ActionButton::HitOrDeal),
              table::ButtonLook::Pressed);
    QTest::keyRelease(window.get(), Qt::Key_H);
    EXPECT_TRUE(engine().roundDealt());
}

// The guide's component gone, the program closes without a question, but a bet not yet
// dealt still goes back to the bank.
TEST_F(TableSessionTest, LosingTheGuideClosesTheTableWithTheBetReturned) {
    window->mnuFileItem(0)->trigger();
    const std::int32_t before = engine().tableMoney();
    press(Qt::Key_B);
    ASSERT_TRUE(engine().betCommitted());
    ASSERT_LT(engine().tableMoney(), before);
    prompts.dialogs.clear();

    window->shutDownForLostGuide();
    EXPECT_TRUE(window->shuttingDown());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(engine().tableMoney(), before);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(TableSessionTest, KeysStillReachTheTableAfterAClickOnAPlate) {
    window->rules().houseRules.sideBet = SideBetRule::SuperSevens;
    felt->showSideBetAreas(SideBetRule::SuperSevens);
    window->mnuFileItem(0)->trigger();
    click(felt->superSevensPlate(), QPoint(76, 34));
    EXPECT_EQ(engine().sideBetStake(), 1);
    press(Qt::Key_B);
    EXPECT_TRUE(engine().betCommitted());
}

// Keyboard navigation of a menu ends by handing the focus back to the widget that had it;
// the table's letters must then reach the table, not the menu bar's access keys (H for
// &Help, O for &Options).
TEST_F(TableSessionTest, TheTableKeepsItsLettersAfterAMenuIsUsedWithTheKeyboard) {
    window->rules().houseRules.sideBet = SideBetRule::OverUnder;
    felt->showSideBetAreas(SideBetRule::OverUnder);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto closeAnyMenu = [] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup) {
            popup->close();
        }
        return popup != nullptr;
    };

    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr) << "Alt+F opened no menu";
    QTest::keyClick(file, Qt::Key_N);
    ASSERT_TRUE(engine().gameActive()) << "N chose no New Game";
    EXPECT_FALSE(closeAnyMenu());

    press(Qt::Key_O);
    EXPECT_FALSE(closeAnyMenu()) << "O opened a menu";
    EXPECT_TRUE(felt->overUnderPlate()->markLabel()->isVisibleTo(felt)) << "O chose no Over";
    press(Qt::Key_B);
    ASSERT_TRUE(engine().betCommitted());
    press(Qt::Key_H);
    EXPECT_FALSE(closeAnyMenu()) << "H opened a menu";
    EXPECT_TRUE(engine().roundDealt()) << "H dealt no round";
}

TEST_F(TableSessionTest, TheScreenColoursAreChosenAndStored) {
    prompts.onNextDialog([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QWidget*>("lblColor22"), Qt::LeftButton);
    });
    QMenu* tools = window->menuBar()->actions()[2]->menu();
    tools->actions()[1]->menu()->actions()[1]->trigger(); // Current Bet
    const settings::IniFile main(folder.mainSettingsFile());
    EXPECT_EQ(main.getSetting("Options", "ColorBet"), "65535");
    prompts.onNextDialog([](QDialog& dialog) { dialog.reject(); });
    tools->actions()[1]->menu()->actions()[0]->trigger(); // Status Window, closed
    EXPECT_EQ(main.getSetting("Options", "ColorStatus"), "") << "closed without a choice";
    EXPECT_EQ(felt->statusColour(), 65535);
    tools->actions()[1]->menu()->actions()[4]->trigger(); // Restore Defaults
    EXPECT_EQ(main.getSetting("Options", "ColorStatus"), "65535");
    EXPECT_EQ(main.getSetting("Options", "ColorHandCount"), "65535");
    EXPECT_EQ(felt->statusColour(), 65535);
}

class SlowTableSessionTest : public TableSessionTest {
protected:
    SlowTableSessionTest()
        : TableSessionTest("Slow") {}
};

TEST_F(SlowTableSessionTest, ClosingWhileCardsAreDealtWaitsForTheDeal) {
    window->table().engine().newGame();
    press(Qt::Key_B);
    bool closedDuringTheDeal = true;
    QTimer::singleShot(100, window.get(), [&] {
        window->close();
        closedDuringTheDeal = !window->isVisible();
    });
    click(felt, QPoint(500, 150)); // deals, with pauses between the cards
    EXPECT_FALSE(closedDuringTheDeal);
    EXPECT_TRUE(engine().roundDealt());
    QTest::qWait(50);
    EXPECT_FALSE(window->isVisible()) << "closed once the deal was done";
}

TEST_F(SlowTableSessionTest, NoMenuCommandStartsDuringADeal) {
    window->table().engine().newGame();
    press(Qt::Key_B);
    int gamesBefore = 0;
    QTimer::singleShot(100, window.get(), [&] {
        gamesBefore = engine().roundDealt() ? 1 : 0;
        window->mnuFileItem(0)->trigger(); // New Game, refused while dealing
    });
    click(felt, QPoint(500, 150));
    EXPECT_EQ(gamesBefore, 1);
    EXPECT_TRUE(engine().roundDealt()) << "the game that is dealing was not replaced";
}

} // namespace
} // namespace brelvan::app
