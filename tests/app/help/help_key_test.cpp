/*
 * Checks that F1 opens the help page matching the active window: the table, each window opened
 * from the menus, smaller dialogs built directly, and the help window itself. pressF1 shows and
 * activates a window, sends F1 and reads the target of the shared help window. f1InWindowOf queues
 * dialog handlers before triggering a menu command, so F1 is pressed inside the modal dialog that
 * command opens. Further tests follow the help window across modal dialogs: it must stay
 * unblocked, keep working, and return to the window beneath when a modal one hides.
 */
#include "app/help/help_key.h"

#include "app/guide/agent_select_window.h"
#include "app/guide/message_window.h"
#include "app/help/help_window.h"
#include "app/players/gambler_dialog.h"
#include "app/players/stake_calculator_dialog.h"
#include "app/presentation/color_picker_dialog.h"
#include "app/settings/data_file_chooser.h"
#include "app/shell/about_dialog.h"
#include "app/shell/main_window.h"
#include "app/training/error_log_window.h"
#include "core/players/player_roster.h"
#include "core/settings/ini_file.h"
#include "core/training/error_log.h"
#include "fake_guide.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// Pages are compared as target strings, so a failure prints readable names.
std::string targetOf(help::HelpPage page) {
    return std::string(help::pageTarget(page));
}

// Presses F1 in `window` as a person would, with the window active; returns the place the
// help window then shows, or "(none)" when it did not open.
std::string pressF1(QWidget& window) {
    window.show();
    // The offscreen platform leaves the focus on a window already hidden: activate by hand.
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    QTest::keyClick(&window, Qt::Key_F1);
    HelpWindow* help = helpWindow();
    // Visibility is checked too, since a help window may exist but be closed.
    return help && help->isVisible() ? help->currentTarget().toStdString() : "(none)";
}

// The menu command whose caption is `caption`, looked for in every menu and submenu.
QAction* menuCommand(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions) {
        if (action->text() == caption) {
            return action;
        }
        if (action->menu()) {
            if (QAction* found = menuCommand(action->menu()->actions(), caption)) {
                return found;
            }
        }
    }
    return nullptr;
}

class HelpKeyTest : public ::testing::Test {
protected:
    HelpKeyTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        // AgentChar=0 is written to the main store before start-up, so no guide character is
        // chosen for messages.
        root.write("Data/KVQ.DAT", "[Options]\r\nAgentChar=0\r\n");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        window->startUp();
    }
    // The help window outlives the windows that open it, so it is closed after each test.
    ~HelpKeyTest() override { closeHelpWindow(); }

    // Chooses the menu command `caption`; F1 is pressed in the window it opens (named
    // `name`: the messages on the way are answered), which is then closed. Returns where the
    // help opened.
    std::string f1InWindowOf(const QString& caption, const QString& name) {
        // Some windows end Training or Counting Mode when they close without a file.
        window->rules().selections.trainingMode = true;
        window->rules().selections.countingMode = true;
        std::string shown = "(no window)";
        // Three handlers are queued, so up to two messages shown before the wanted dialog are
        // answered as well. Each handler rejects its dialog, and only the one with the matching
        // object name gets F1.
        for (int i = 0; i < 3; ++i) {
            prompts.onNextDialog([&shown, name](QDialog& dialog) {
                if (dialog.objectName() == name) {
                    shown = pressF1(dialog);
                }
                dialog.reject();
            });
        }
        QAction* command = menuCommand(window->menuBar()->actions(), caption);
        EXPECT_NE(command, nullptr) << caption.toStdString();
        if (command) {
            command->trigger();
        }
        // Handlers this command did not use are dropped, so they cannot answer a later command's
        // dialogs.
        prompts.dialogActions.clear();
        return shown;
    }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HelpKeyTest, F1AtTheTableOpensTheTablesPageAndHelpContentsTheWelcome) {
    EXPECT_EQ(pressF1(*window), targetOf(help::HelpPage::Table));
    HelpWindow* help = helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), window.get());
    EXPECT_TRUE(help->isWindow());

    // Contents reuses the open help window and moves it to contents.html.
    menuCommand(window->menuBar()->actions(), "&Contents...")->trigger();
    EXPECT_EQ(helpWindow(), help) << "a second help window opened";
    EXPECT_EQ(help->currentTarget(), "contents.html");
}

TEST_F(HelpKeyTest, F1InEachWindowOfTheMenusOpensThatWindowsPage) {
    struct Case {
        const char* caption;
        const char* window;
        help::HelpPage page;
    };
    const Case cases[] = {
        {"&House Rules", "frmHouseRules", help::HelpPage::HouseRules},
        {"&Game Options", "frmGameOptions", help::HelpPage::GameOptions},
        {"&Play Sets", "frmPlaySets", help::HelpPage::PlaySets},
        {"Select/Create &Basic Strategies", "frmStrategy", help::HelpPage::Strategy},
        {"Strategy &Drills", "frmDrills", help::HelpPage::Drills},
        {"&View Log", "frmErrorLog", help::HelpPage::ErrorLog},
        {"Counting &Systems", "frmCardCounting", help::HelpPage::CardCounting},
        {"&Flash Cards", "frmFlashCards", help::HelpPage::FlashCards},
        {"B&ank && Players", "frmBank", help::HelpPage::Bank},
        {"&Play Stake Calculator...", "frmStakeCalculator", help::HelpPage::StakeCalculator},
        {"&Status Window", "frmColorPicker", help::HelpPage::ScreenColours},
        {"&About Brelvan", "frmAbout", help::HelpPage::About},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(f1InWindowOf(c.caption, c.window), targetOf(c.page));
        if (HelpWindow* help = helpWindow()) {
            // Closed between cases, so each case reads the page its own F1 opened.
            help->close();
        }
    }
}

TEST_F(HelpKeyTest, F1InTheSmallerWindowsOpensTheirPages) {
    settings::Settings& rules = window->rules();
    training::ErrorLog log;
    // These dialogs are built directly with the main window as parent, rather than through the
    // menus.
    DataFileChooser chooser(prompts, DataFileChooser::Mode::Open, "Open House Rules", folder.data(),
                            "*.HRL", window.get());
    const players::PlayerRoster roster(window->stores(), folder);
    GamblerDialog gambler(prompts, roster, window.get());
    FakeGuide guide;
    StakeCalculatorDialog stake(prompts, guide, {}, QLatin1Char('.'), window.get());
    AgentSelectWindow characters(rules.selections.agent, window.get());
    MessageWindow message(window->stores().main, rules, window.get());
    ColorPickerDialog colours(window.get());
    ErrorLogWindow errors(log, window.get());
    const std::pair<QWidget*, help::HelpPage> cases[] = {
        {&chooser, help::HelpPage::FileChooser},   {&gambler, help::HelpPage::Gambler},
        {&stake, help::HelpPage::StakeCalculator}, {&characters, help::HelpPage::GuideCharacter},
        {&message, help::HelpPage::GuideMessage},  {&colours, help::HelpPage::ScreenColours},
        {&errors, help::HelpPage::ErrorLog},
    };
    for (const auto& [dialog, page] : cases) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(pressF1(*dialog), targetOf(page));
        // Hidden so the next dialog becomes the active window.
        dialog->hide();
    }
}

TEST_F(HelpKeyTest, F1DoesNothingWhileTheGuideHoldsTheTable) {
    FakeGuide guide;
    guide.speaking = true;
    // While the fake guide reports speaking, F1 at the table opens nothing; once speaking stops,
    // F1 works again.
    setHelpOwner(window.get(), guide);
    EXPECT_EQ(pressF1(*window), "(none)");
    guide.speaking = false;
    EXPECT_EQ(pressF1(*window), targetOf(help::HelpPage::Table));
}

// Records whether the window is blocked by a modal window, as the application tells it.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
    bool blocked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends these events to a window when a modal window starts or stops blocking it. The
        // filter only records them and passes every event on.
        if (event->type() == QEvent::WindowBlocked) {
            blocked = true;
        } else if (event->type() == QEvent::WindowUnblocked) {
            blocked = false;
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(HelpKeyTest, OverAModalWindowTheHelpStaysUsableAndComesBackAfterwards) {
    pressF1(*window);
    HelpWindow* help = helpWindow();
    ASSERT_NE(help, nullptr);
    BlockWatch watch(*help);

    AboutDialog about(prompts, window.get());
    about.setWindowModality(Qt::ApplicationModal);
    // F1 in the application-modal About dialog reuses the same help window and leaves it
    // unblocked, so its links still respond.
    EXPECT_EQ(pressF1(about), targetOf(help::HelpPage::About));
    EXPECT_FALSE(watch.blocked);
    EXPECT_EQ(helpWindow(), help);
    EXPECT_TRUE(help->isVisible());
    // Links on the page still answer.
    help->browser()->setFocus();
    help->showTarget("table.html");
    EXPECT_EQ(help->currentTarget(), "table.html");

    about.hide();
    // Processing events lets the help window react to the modal dialog hiding and return to the
    // main window.
    QCoreApplication::processEvents();
    EXPECT_EQ(help->parentWidget(), window.get());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(pressF1(*window), targetOf(help::HelpPage::Table));
}

TEST_F(HelpKeyTest, AHelpWindowClosedOverAModalWindowStaysClosedAfterIt) {
    AboutDialog about(prompts, window.get());
    about.setWindowModality(Qt::ApplicationModal);
    pressF1(about);
    ASSERT_NE(helpWindow(), nullptr);
    // A help window closed while the modal dialog is up must not reappear when that dialog hides.
    helpWindow()->close();
    about.hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(helpWindow()->isVisible());
}

TEST_F(HelpKeyTest, FromAModalWindowOverAnotherTheHelpGoesBackToTheOneUnder) {
    AboutDialog outer(prompts, window.get());
    outer.setWindowModality(Qt::ApplicationModal);
    outer.show();
    // The inner dialog is parented to the outer one, so the two modal windows stack.
    ColorPickerDialog inner(&outer);
    inner.setWindowModality(Qt::ApplicationModal);
    EXPECT_EQ(pressF1(inner), targetOf(help::HelpPage::ScreenColours));
    HelpWindow* help = helpWindow();
    ASSERT_NE(help, nullptr);
    BlockWatch watch(*help);

    inner.hide();
    QCoreApplication::processEvents();
    // Hiding the inner dialog hands the help window to the outer one, still unblocked. Hiding the
    // outer one then hands it back to the table.
    EXPECT_EQ(help->parentWidget(), &outer);
    EXPECT_FALSE(watch.blocked);
    EXPECT_TRUE(help->isVisible());

    outer.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(help->parentWidget(), window.get());
}

TEST_F(HelpKeyTest, F1InTheHelpWindowExplainsTheHelpWindow) {
    pressF1(*window);
    ASSERT_NE(helpWindow(), nullptr);
    // F1 pressed inside the help window itself opens the page about the help window.
    EXPECT_EQ(pressF1(*helpWindow()), targetOf(help::HelpPage::Help));
}

} // namespace
} // namespace brelvan::app
