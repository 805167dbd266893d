/*
 * Tests the Game Options dialog as the player reaches it, through a MainWindow built on a
 * temporary program folder with a fake screen and scripted prompts. ScriptedPrompts intercepts
 * each modal dialog and hands it to the next callback set with onNextDialog. A test can thus drive
 * the options window and any file chooser it opens, then let it close. The checks cover the values
 * shown, OK's refusals, what OK writes to KVQ.DAT, what Cancel puts back, named option files and
 * the deck-count note.
 */
#include "app/settings/game_options_dialog.h"

#include "app/cards/card_library.h"
#include "app/presentation/shadow_label.h"
#include "app/settings/data_file_chooser.h"
#include "app/shell/main_window.h"
#include "app/table/table_session.h"
#include "core/settings/settings.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class GameOptionsDialogTest : public ::testing::Test {
protected:
    GameOptionsDialogTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        root.write("Sounds/Echoes.mid", "MThd");
        root.write("Sounds/Harbour.mid", "MThd");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        // startUp reads the settings from the folder; tests that write KVQ.DAT call it again to
        // reload them.
        window->startUp();
    }

    // Opens the window from the Options menu and hands it to `look`; closes it if `look` did
    // not.
    void openGameOptions(const std::function<void(GameOptionsDialog&)>& look) {
        // The callback runs while the dialog is up. If the test neither accepted nor closed it, it
        // is rejected so that the modal call returns.
        prompts.onNextDialog([look](QDialog& dialog) {
            auto& options = dynamic_cast<GameOptionsDialog&>(dialog);
            look(options);
            if (options.result() == 0 && options.isVisible()) {
                options.reject();
            }
        });
        // Options is the second menu on the bar and its second item opens the window; the recorded
        // dialog name confirms which window came up.
        QMenu* menu = window->menuBar()->actions()[1]->menu();
        menu->actions()[1]->trigger();
        ASSERT_TRUE(prompts.dialogs.contains("frmGameOptions"));
    }

    // The next chooser answers with `name` typed into its name box.
    void chooseNext(const QString& name) {
        // Sets the name directly and accepts, so the chooser's own name checks are not run.
        prompts.onNextDialog([name](QDialog& dialog) {
            auto& chooser = dynamic_cast<DataFileChooser&>(dialog);
            chooser.fileNameEdit()->setText(name);
            chooser.accept();
        });
    }

    static void press(GameOptionsDialog& options, const char* button) {
        options.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    QString lastMessage() const {
        return prompts.messages.empty() ? QString() : prompts.messages.back().text;
    }

    const settings::Settings& rules() { return window->rules(); }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(GameOptionsDialogTest, ShowsTheOptionsInForceAndTheTracksOfTheSoundsFolder) {
    // TableMax=5000 is over the cap and shows as 1000, "slow" shows as "Slow", and the MusicFile
    // path selects "Harbour" by its bare name.
    root.write("Data/KVQ.DAT", "[Options]\r\nTableMax=5000\r\nNumDecks=6\r\nDealSpeed=slow\r\n"
                               "MusicFile=\\Sounds\\Harbour.mid\r\n");
    window->startUp();
    openGameOptions([](GameOptionsDialog& options) {
        EXPECT_EQ(options.gameOptionsNameLabel()->text(), "Name: Current");
        EXPECT_EQ(options.tableMaxEdit()->text(), "1000") << "the window offers no more than $1000";
        EXPECT_EQ(options.decksCombo()->currentText(), "6");
        EXPECT_EQ(options.dealSpeedCombo()->currentText(), "Slow");
        EXPECT_EQ(options.penetrationCombo()->currentText(), "1/3 Cards Remaining");
        ASSERT_EQ(options.musicTrackCombo()->count(), 2);
        EXPECT_EQ(options.musicTrackCombo()->currentText(), "Harbour");
        EXPECT_TRUE(options.backButton(6)->isChecked());
    });
}

// One refusal case: the three limit boxes as typed, the expected message, the box named by
// focusedBox and what that box holds afterwards.
struct RefusalCase {
    const char* name;
    const char* tableMin;
    const char* tableMax;
    const char* increment;
    const char* message;
    const char* focusedBox;
    const char* boxAfter;
};

// Names each case by its `name` in the test output.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class GameOptionsRefusalTest : public GameOptionsDialogTest,
                               public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GameOptionsRefusalTest, OkKeepsTheWindowOpenWithTheMessage) {
    const RefusalCase& c = GetParam();
    openGameOptions([&](GameOptionsDialog& options) {
        options.show();
        options.tableMinEdit()->setText(QString::fromLatin1(c.tableMin));
        options.tableMaxEdit()->setText(QString::fromLatin1(c.tableMax));
        options.betIncrementEdit()->setText(QString::fromLatin1(c.increment));
        press(options, "cmdOK");
        EXPECT_TRUE(options.isVisible());
        EXPECT_EQ(lastMessage(), QString::fromLatin1(c.message));
        auto* box = options.findChild<QLineEdit*>(QString::fromLatin1(c.focusedBox));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.boxAfter));
    });
    EXPECT_EQ(prompts.messages.back().title, "Attention");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, GameOptionsRefusalTest,
    ::testing::Values(
        RefusalCase{"NoMinimum", "", "500", "5", "Please enter a value for the Table Minimum.",
                    "txtMin", ""},
        RefusalCase{"NoMaximum", "5", "", "5", "Please enter a value for the Table Maximum.",
                    "txtMax", ""},
        RefusalCase{"MaximumBelowMinimum", "10", "5", "5",
                    "The Table Maximum can't be less than the Table Minimum.", "txtMax", "5"},
        RefusalCase{"MaximumOverTheCapIsCut", "5", "2500", "5",
                    "The Table Maximum can't be more than $1000.\r\nThis was changed to $1,000.",
                    "txtMax", "1000"},
        RefusalCase{"IncrementTooLargeIsEmptied", "5", "500", "150",
                    "Bet Increments must be between $1 and $100", "txtBetIncrement", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOptionsDialogTest, OkWritesTheOptionsAndSetsTheDealPauses) {
    openGameOptions([](GameOptionsDialog& options) {
        options.dealSpeedCombo()->setCurrentText("Slow");
        options.decksCombo()->setCurrentText("8");
        options.tableMinEdit()->setText("10");
        options.tableMaxEdit()->setText("2500");
        // The first OK cuts 2500 to 1000 and refuses; the second OK sees 1000 and accepts.
        press(options, "cmdOK");
        press(options, "cmdOK");
        EXPECT_EQ(options.result(), QDialog::Accepted) << "the second OK saves the cut maximum";
    });
    EXPECT_EQ(rules().options.decks, 8);
    EXPECT_EQ(rules().options.tableMin, 10);
    EXPECT_EQ(rules().options.tableMax, 1000);
    // Slow gives these pauses: 2000 to draw, 1000 for results and 200 per deal.
    EXPECT_EQ(rules().options.drawPause, 2000);
    EXPECT_EQ(rules().options.resultPause, 1000);
    EXPECT_EQ(rules().options.dealPause, 200);
    const std::string saved = root.read("Data/KVQ.DAT");
    EXPECT_NE(saved.find("NumDecks=8\r\n"), std::string::npos);
    EXPECT_NE(saved.find("TableMax=1000\r\n"), std::string::npos);
    EXPECT_NE(saved.find("DealSpeed=Slow\r\n"), std::string::npos);
}

TEST_F(GameOptionsDialogTest, CancelPutsBackTheCardBackTheMusicAndTheOptions) {
    const std::int16_t back = rules().options.deckBack;
    const std::int16_t decks = rules().options.decks;
    openGameOptions([&](GameOptionsDialog& options) {
        // Picks a back other than the current one so the change can be seen. The back and the
        // music switch apply at once, while the deck count waits for OK.
        options.backButton(back == 3 ? 2 : 3)->click();
        EXPECT_NE(rules().options.deckBack, back) << "the card back changes at once";
        options.musicCheck()->click();
        options.decksCombo()->setCurrentText(decks == 8 ? "6" : "8");
        press(options, "cmdCancel");
    });
    EXPECT_EQ(rules().options.deckBack, back);
    EXPECT_EQ(window->cards().currentBack(), back) << "the table deals the old back again";
    EXPECT_TRUE(rules().options.music);
    EXPECT_EQ(rules().options.decks, decks);
    // KVQ.DAT holds no DeckBack key, so Cancel wrote nothing, even for the back that was applied
    // at once.
    EXPECT_EQ(root.read("Data/KVQ.DAT").find("DeckBack="), std::string::npos)
        << "cancel writes nothing";
}

TEST_F(GameOptionsDialogTest, SaveAsWritesANamedFileThatOpenMakesCurrent) {
    openGameOptions([this](GameOptionsDialog& options) {
        options.decksCombo()->setCurrentText("8");
        chooseNext("Eight Decks");
        // Save writes Eight Decks.OPT, adding ".OPT", and renames the window, but does not record
        // the file in KVQ.DAT.
        press(options, "cmdSave");
        EXPECT_EQ(options.gameOptionsNameLabel()->text(), "Name: Eight Decks");
        press(options, "cmdCancel");
    });
    EXPECT_NE(root.read("Data/Eight Decks.OPT").find("NumDecks=8\r\n"), std::string::npos);
    EXPECT_EQ(root.read("Data/KVQ.DAT").find("GameOptions="), std::string::npos)
        << "saving does not make the file the one read at the next start";

    // Clearing the selection and setting decks to 1 lets the load below show that the 8 comes from
    // the file.
    window->rules().selections.gameOptionsFile.clear();
    window->rules().options.decks = 1;
    openGameOptions([this](GameOptionsDialog& options) {
        chooseNext("Eight Decks.OPT");
        press(options, "cmdLoad");
        EXPECT_EQ(options.decksCombo()->currentText(), "8");
        EXPECT_EQ(options.gameOptionsNameLabel()->text(), "Name: Eight Decks");
        EXPECT_EQ(root.read("Data/KVQ.DAT").find("GameOptions="), std::string::npos)
            << "recorded only when the window is OK'd";
        press(options, "cmdOK");
    });
    // OK records the loaded file under GameOptions with a path relative to the program folder.
    EXPECT_NE(root.read("Data/KVQ.DAT").find("GameOptions=\\DATA\\Eight Decks.OPT"),
              std::string::npos);
}

TEST_F(GameOptionsDialogTest, ACancelledChooserChangesNothing) {
    openGameOptions([this](GameOptionsDialog& options) {
        // A rejected chooser leaves the name label at Current and records no file.
        prompts.onNextDialog([](QDialog& dialog) { dialog.reject(); });
        press(options, "cmdLoad");
        EXPECT_EQ(options.gameOptionsNameLabel()->text(), "Name: Current");
    });
    EXPECT_TRUE(rules().selections.gameOptionsFile.empty());
}

TEST_F(GameOptionsDialogTest, MusicSwitchedOffDisablesTheTrackChoiceAtOnce) {
    openGameOptions([this](GameOptionsDialog& options) {
        ASSERT_TRUE(options.musicCheck()->isChecked());
        // Unchecking music disables the track and randomize boxes and switches music off at once;
        // Cancel switches it back on.
        options.musicCheck()->click();
        EXPECT_FALSE(options.musicTrackCombo()->isEnabled());
        EXPECT_FALSE(options.randomizeCheck()->isEnabled());
        EXPECT_FALSE(rules().options.music) << "the music switch takes effect at once";
        press(options, "cmdCancel");
    });
    EXPECT_TRUE(rules().options.music) << "and Cancel switches it back";
}

// The shoe in play keeps its decks until the next New Game, and the window says so once another
// number is chosen.
TEST_F(GameOptionsDialogTest, AnotherDeckCountIsSaidToTakeEffectAtTheNextNewGame) {
    openGameOptions([](GameOptionsDialog& options) {
        EXPECT_TRUE(options.decksNoteLabel()->isHidden()) << "no game yet: nothing to wait for";
    });
    // After newGame a shoe exists, and the note shows only while the chosen count differs from
    // that shoe's deck count.
    window->table().engine().newGame();
    const int decks = window->table().engine().shoe()->numDecks();
    openGameOptions([decks](GameOptionsDialog& options) {
        EXPECT_TRUE(options.decksNoteLabel()->isHidden());
        options.decksCombo()->setCurrentText(decks == 8 ? "6" : "8");
        EXPECT_FALSE(options.decksNoteLabel()->isHidden());
        EXPECT_EQ(options.decksNoteLabel()->text(), "Change takes place when you start a New Game");
        options.decksCombo()->setCurrentText(QString::number(decks));
        EXPECT_TRUE(options.decksNoteLabel()->isHidden());
    });
}

} // namespace
} // namespace brelvan::app
