#include "app/shell/main_window.h"

#include "app/guide/message_window.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/table_on_screen.h"
#include "app/services/menu_icons.h"
#include "core/settings/ini_file.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
    }

    std::unique_ptr<MainWindow> makeWindow() {
        return std::make_unique<MainWindow>(
            MainWindow::Services{folder, prompts, screen, [this] { ++splashClosed; }});
    }

    void writeMain(std::string_view contents) { root.write("Data/KVQ.DAT", contents); }

    QStringList menuCaptions(QMenu* menu) {
        QStringList captions;
        for (QAction* action : menu->actions()) {
            captions << action->text();
        }
        return captions;
    }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    int splashClosed = 0;
};

TEST_F(MainWindowTest, StartsWithItsMenusAndSettings) {
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    EXPECT_EQ(window->windowTitle(), "Brelvan");
    EXPECT_EQ(window->rules().options.decks, 1);
    EXPECT_TRUE(window->highColor());
    EXPECT_GE(splashClosed, 1);
    EXPECT_TRUE(prompts.messages.empty());

    QStringList menus;
    for (QAction* action : window->menuBar()->actions()) {
        menus << action->text();
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Options", "Too&ls", "&Training", "&Help"}));
    const QList<QAction*> top = window->menuBar()->actions();
    EXPECT_EQ(menuCaptions(top[0]->menu()),
              (QStringList{"&New Game", "B&ank && Players", "E&xit"}));
    EXPECT_EQ(menuCaptions(top[1]->menu()),
              (QStringList{"&House Rules", "&Game Options", "&Play Sets"}));
    EXPECT_EQ(menuCaptions(top[2]->menu()),
              (QStringList{"&Play Stake Calculator...", "&Screen Colors..."}));
    EXPECT_EQ(menuCaptions(top[3]->menu()),
              (QStringList{"Character &Tours...", "Select/Create &Basic Strategies",
                           "Strategy &Drills", "&Card Counting", "&Error  Logging"}));
    EXPECT_EQ(menuCaptions(top[4]->menu()), (QStringList{"&Contents...", "&About Brelvan"}));
    EXPECT_EQ(window->mnuFileItem(0)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(window->mnuFileItem(1)->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(window->mnuFileItem(2)->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_FALSE(window->mnuFileItem(0)->icon().isNull());
    EXPECT_FALSE(window->mnuHelpItem(1)->icon().isNull());

    QMenu* tools = top[2]->menu();
    EXPECT_EQ(
        menuCaptions(tools->actions()[1]->menu()),
        (QStringList{"&Status Window", "&Current Bet", "&Hand Count", "", "&Restore Defaults"}));
    QMenu* training = top[3]->menu();
    EXPECT_EQ(menuCaptions(training->actions()[0]->menu()),
              (QStringList{"&Getting Started", "&Basic Strategy", "&Card Counting"}));
    EXPECT_EQ(menuCaptions(training->actions()[3]->menu()),
              (QStringList{"Counting &Systems", "&Flash Cards"}));
    QMenu* logging = training->actions()[4]->menu();
    EXPECT_EQ(menuCaptions(logging), (QStringList{"&Start Logging", "&View Log", "S&top Logging"}));
    EXPECT_EQ(logging->actions()[1]->shortcut(), QKeySequence("Ctrl+V"));
}

struct MenuIconCase {
    QStringList path; // captions from the menu bar down
    int icon;         // menu icon number, -1 for none
};

QAction* findItem(QMenuBar* bar, const QStringList& path) {
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* action : actions) {
            if (action->text() == caption) {
                found = action;
            }
        }
        if (!found) {
            return nullptr;
        }
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

TEST_F(MainWindowTest, EveryMenuItemShowsItsIcon) {
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    const MenuIconCase cases[] = {
        {{"&File", "&New Game"}, 0},
        {{"&File", "B&ank && Players"}, 1},
        {{"&File", "E&xit"}, 2},
        {{"&Options", "&House Rules"}, 14},
        {{"&Options", "&Game Options"}, 3},
        {{"&Options", "&Play Sets"}, 13},
        {{"Too&ls", "&Play Stake Calculator..."}, 7},
        {{"Too&ls", "&Screen Colors..."}, 12},
        {{"Too&ls", "&Screen Colors...", "&Status Window"}, 0},
        {{"Too&ls", "&Screen Colors...", "&Current Bet"}, 0},
        {{"Too&ls", "&Screen Colors...", "&Hand Count"}, 0},
        {{"Too&ls", "&Screen Colors...", "&Restore Defaults"}, -1},
        {{"&Training", "Character &Tours..."}, 6},
        {{"&Training", "Character &Tours...", "&Getting Started"}, 6},
        {{"&Training", "Character &Tours...", "&Basic Strategy"}, 4},
        {{"&Training", "Character &Tours...", "&Card Counting"}, 11},
        {{"&Training", "Select/Create &Basic Strategies"}, 4},
        {{"&Training", "Strategy &Drills"}, 0},
        {{"&Training", "&Card Counting"}, 11},
        {{"&Training", "&Card Counting", "Counting &Systems"}, 0},
        {{"&Training", "&Card Counting", "&Flash Cards"}, 11},
        {{"&Training", "&Error  Logging"}, 15},
        {{"&Training", "&Error  Logging", "&Start Logging"}, 0},
        {{"&Training", "&Error  Logging", "&View Log"}, 15},
        {{"&Training", "&Error  Logging", "S&top Logging"}, 2},
        {{"&Help", "&Contents..."}, 8},
        {{"&Help", "&About Brelvan"}, 10},
    };
    for (const MenuIconCase& item : cases) {
        const QAction* action = findItem(window->menuBar(), item.path);
        ASSERT_NE(action, nullptr) << item.path.join(" > ").toStdString();
        if (item.icon < 0) {
            EXPECT_TRUE(action->icon().isNull()) << item.path.join(" > ").toStdString();
        } else {
            EXPECT_EQ(action->icon().pixmap(16).toImage(), menuIcon(item.icon).pixmap(16).toImage())
                << item.path.join(" > ").toStdString();
        }
    }
}

struct ScreenCase {
    int width;
    int height;
    double scale = 1.0;
};

// Starts on a screen of the case's logical size and scale.
class ScreenSizeTest : public MainWindowTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    bool startOnTheScreen() {
        screen.width = GetParam().width;
        screen.height = GetParam().height;
        screen.scale = GetParam().scale;
        window = makeWindow();
        return window->startUp();
    }

    std::unique_ptr<MainWindow> window;
};

class SmallScreenTest : public ScreenSizeTest {};

TEST_P(SmallScreenTest, RefusesToRun) {
    EXPECT_FALSE(startOnTheScreen());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Sorry, Brelvan requires a minimum 800 X 600 Screen Size with 256 Colors."
              "The game is best enjoyed at 1024 X 768 with High Color.");
    EXPECT_EQ(prompts.messages[0].title, "Attention");
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Warning);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallScreenTest,
                         ::testing::Values(ScreenCase{799, 768}, ScreenCase{1024, 599},
                                           ScreenCase{640, 480},
                                           // 1280 x 720 at 200 %: the table is too high.
                                           ScreenCase{640, 360, 2.0},
                                           // 1024 x 768 at 200 %: too narrow for the table.
                                           ScreenCase{512, 384, 2.0}));

// Logical pixels at a scale: 1920 x 1080 at 200 % and 150 %, 1600 x 900 at 175 %.
class ScaledScreenTest : public ScreenSizeTest {};

TEST_P(ScaledScreenTest, StartsWhenTheTableFits) {
    EXPECT_TRUE(startOnTheScreen());
    EXPECT_TRUE(prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreenTest,
                         ::testing::Values(ScreenCase{960, 540, 2.0}, ScreenCase{1280, 720, 1.5},
                                           ScreenCase{914, 514, 1.75}));

TEST_F(MainWindowTest, TheColourPickerClosedWithoutAChoiceChangesNothing) {
    writeMain("[Options]\r\nColorStatus=255\r\n");
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    QMenu* colours = nullptr;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->title() == "&Screen Colors...") {
            colours = menu;
        }
    }
    ASSERT_NE(colours, nullptr);
    prompts.onNextDialog([](QDialog& picker) { // the window's close button
        picker.show();
        picker.close();
    });
    colours->actions().at(0)->trigger();
    EXPECT_EQ(prompts.dialogs, QStringList{"frmColorPicker"});
    EXPECT_EQ(window->stores().main.getSetting("Options", "ColorStatus"), "255");
}

TEST_F(MainWindowTest, TheTableOffersItsMaximiseButton) {
    auto window = makeWindow();
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, SixteenColoursRefuseToRun) {
    screen.depth = 4;
    auto window = makeWindow();
    EXPECT_FALSE(window->startUp());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Sorry, Brelvan requires a minimum of 256 Colors."
                                        "The game is best enjoyed at 1024 X 768 with High Color.");
}

TEST_F(MainWindowTest, ACharacterThatCannotBeLoadedFallsBackToMerlin) {
    writeMain("[Options]\r\nAgentChar=9\r\n");
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Attention");
    EXPECT_GE(splashClosed, 1) << "before the message";
    EXPECT_EQ(window->rules().selections.agent, 1);
    settings::IniFile stored(folder.mainSettingsFile());
    EXPECT_EQ(stored.getSetting("Options", "AgentChar"), "1");
}

TEST_F(MainWindowTest, TwoHundredFiftySixColoursStartWithTheColourNotice) {
    screen.depth = 8;
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    EXPECT_FALSE(window->highColor());
    std::vector<QString> notices;
    prompts.onNextDialog([&](QDialog& dialog) {
        notices.push_back(static_cast<MessageWindow&>(dialog).messageLabel()->text());
        dialog.accept();
    });
    window->showStartupNotices();
    ASSERT_FALSE(notices.empty());
    EXPECT_TRUE(notices[0].startsWith("It appears your system is displaying only 256 Colors."));
}

TEST_F(MainWindowTest, TheWindowIsCentredAndMovedForTheGuideOnSmallScreens) {
    for (const int width : {1024, 800}) {
        screen.width = width;
        screen.height = width * 3 / 4;
        auto window = makeWindow();
        ASSERT_TRUE(window->startUp());
        const QSize size = window->size();
        const int centred = (width - size.width()) / 2;
        EXPECT_EQ(window->pos().x(), width == 800 ? centred + 64 : centred) << width;
        EXPECT_EQ(window->pos().y(), (screen.height - size.height()) / 2) << width;
    }
}

TEST_F(MainWindowTest, WithoutASoundCardSoundsAndMusicStayOffForTheRun) {
    screen.soundCard = false;
    writeMain("[Messages]\r\nTours=False\r\n");
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    window->showStartupNotices();
    EXPECT_EQ(window->rules().options.sounds, 0);
    EXPECT_EQ(window->rules().options.music, 0);
    EXPECT_EQ(prompts.dialogs, QStringList{"frmMessage"});
    EXPECT_EQ(settings::IniFile(folder.mainSettingsFile()).getSetting("Options", "Sounds"), "")
        << "not stored";
}

TEST_F(MainWindowTest, TickingDontShowAgainStoresTheChoice) {
    screen.soundCard = true;
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    prompts.onNextDialog([](QDialog& dialog) {
        auto& notice = static_cast<MessageWindow&>(dialog);
        EXPECT_EQ(notice.messageId(), 1);
        EXPECT_TRUE(notice.dontShowCheck()->isEnabled());
        notice.dontShowCheck()->setChecked(true);
        notice.okButton()->click();
    });
    window->showStartupNotices();
    const settings::IniFile main(folder.mainSettingsFile());
    EXPECT_EQ(main.getSetting("Messages", "Tours"), "False");
    EXPECT_FALSE(window->rules().notices.tours);

    prompts.dialogs.clear();
    window->showStartupNotices();
    EXPECT_TRUE(prompts.dialogs.isEmpty()) << "the notice is not shown again";
}

TEST_F(MainWindowTest, TheNoPlayerNoticeNamesTheMenuWithOneAmpersand) {
    writeMain("[Messages]\r\nNoCurrentPlayer=True\r\n");
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    QString shown;
    prompts.onNextDialog([&](QDialog& dialog) {
        shown = static_cast<MessageWindow&>(dialog).messageLabel()->text();
        dialog.accept();
    });
    window->mnuFileItem(0)->trigger();
    EXPECT_TRUE(shown.contains("File \\ Bank & Players menu.")) << shown.toStdString();
}

TEST_F(MainWindowTest, DrillsAndFlashCardsAskForAStrategyOrSystemFirst) {
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    QMenu* training = window->menuBar()->actions()[3]->menu();
    training->actions()[2]->trigger();
    training->actions()[3]->menu()->actions()[1]->trigger();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Please Select a Basic Strategy.");
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Information);
    EXPECT_EQ(prompts.messages[1].text, "Please Select a Counting System.");
}

TEST_F(MainWindowTest, AboutOpensFromTheHelpMenu) {
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    window->mnuHelpItem(1)->trigger();
    EXPECT_EQ(prompts.dialogs, QStringList{"frmAbout"});
}

TEST_F(MainWindowTest, OldDataFilesAreMovedBeforeTheSettingsAreRead) {
    root.write("KVQ.DAT", "[Options]\r\nNumDecks=6\r\n");
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    EXPECT_EQ(window->rules().options.decks, 6);
    EXPECT_FALSE(std::filesystem::exists(root / "KVQ.DAT"));
}

TEST_F(MainWindowTest, TheTableWindowOpensAtTheSizeItWasLeftAt) {
    const struct {
        const char* stored;
        QSize expected;
    } cases[] = {
        {"", QSize()}, // the table's own size
        {"[Window]\r\nWidth=1000\r\nHeight=700\r\n", QSize(1000, 700)},
        {"[Window]\r\nWidth=5000\r\nHeight=4000\r\n", QSize(1024, 768)}, // the screen's
        {"[Window]\r\nWidth=big\r\nHeight=700\r\n", QSize()},
    };
    for (const auto& c : cases) {
        writeMain(c.stored);
        auto window = makeWindow();
        ASSERT_TRUE(window->startUp());
        const QSize table = window->minimumSizeHint();
        EXPECT_EQ(window->size(), c.expected.isValid() ? c.expected : table) << c.stored;
    }
}

TEST_F(MainWindowTest, AResizedTableWindowKeepsItsSizeAndShowingItWritesNothing) {
    writeMain("[Options]\r\nAgentChar=1\r\n");
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const settings::IniFile stored(folder.mainSettingsFile());
    QTest::qWait(600);
    EXPECT_EQ(stored.getSetting("Window", "Width"), "") << "only a change of size is kept";

    window->resize(900, 650);
    for (int waited = 0; waited < 3000 && stored.getSetting("Window", "Width").empty();
         waited += 50) {
        QTest::qWait(50);
    }
    EXPECT_EQ(stored.getSetting("Window", "Width"), "900");
    EXPECT_EQ(stored.getSetting("Window", "Height"), "650");
    EXPECT_EQ(stored.getSetting("Options", "AgentChar"), "1");
    EXPECT_GT(window->felt()->tableScale().percent, 130) << "the table grows with the window";
}

// The guide stands beside the table and points at its spot, on an enlarged window as at the
// table's own size, not beside the window's edge.
TEST_F(MainWindowTest, TheGuideIsPlacedByTheTableAsTheWindowShowsIt) {
    screen.width = 1920;
    screen.height = 1080;
    auto window = makeWindow();
    ASSERT_TRUE(window->startUp());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect frame = window->frameGeometry();
    const guide::ScreenRect own = tableOnScreen(*window);
    EXPECT_EQ(QRect(own.left, own.top, own.width, own.height), frame);
    EXPECT_EQ(own.percent, 100);

    window->resize(1900, 1000);
    const FeltWidget& felt = *window->felt();
    ASSERT_GT(felt.tableScale().percent, 200);
    const QRect table(felt.mapToGlobal(felt.tableArea().topLeft()), felt.tableArea().size());
    const guide::ScreenRect enlarged = tableOnScreen(*window);
    EXPECT_EQ(enlarged.percent, felt.tableScale().percent);
    const guide::ScreenPoint beside = guide::besideTable(enlarged, 128, 128);
    // Just left of the table: as far from it as the window's frame, enlarged with the table.
    EXPECT_LE(beside.x + 128, table.left());
    EXPECT_GE(beside.x + 128, table.left() - 10);
    const guide::ScreenPoint spot = guide::bettingSpot(enlarged);
    EXPECT_TRUE(table.contains(spot.x, spot.y)) << spot.x << ", " << spot.y;
}

} // namespace
} // namespace brelvan::app
