/*
 * Exercises the play sets dialog, which names one file of each kind (house rules, game options,
 * counting system, strategy). It checks what OK, Save, Open and Cancel leave in the settings, in
 * Data/KVQ.DAT and at the table. The fixture writes one sample data file of each kind before the
 * main window loads. openPlaySets queues a script for the dialog, which opens from the third item
 * of the second menu, and chooseNext queues answers for the choosers it opens. Buttons are found
 * by object name, so renaming one breaks press.
 */
#include "app/settings/play_sets_dialog.h"

#include "app/presentation/shadow_label.h"
#include "app/settings/data_file_chooser.h"
#include "app/shell/main_window.h"
#include "app/table/table_session.h"
#include "core/settings/play_set.h"
#include "core/settings/settings.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

using settings::PlaySetPart;

class PlaySetsDialogTest : public ::testing::Test {
protected:
    PlaySetsDialogTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        root.write("Data/Strip.HRL", "[House Rules]\r\nSurrender=2\r\n");
        root.write("Data/Eight.OPT", "[Options]\r\nNumDecks=8\r\n");
        root.write("Data/Hi-Lo.KVC", "[System]\r\nStartCount=0\r\n2=1\r\n10=-1\r\n");
        root.write("Data/Eight Deck.KVS", "[Hard]\r\n1=H\r\n");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        // The sample files are written before this call, so they are on disk for the window and
        // for every dialog it opens.
        window->Form_Load();
    }

    void openPlaySets(const std::function<void(PlaySetsDialog&)>& look) {
        prompts.onNextDialog([look](QDialog& dialog) {
            auto& sets = dynamic_cast<PlaySetsDialog&>(dialog);
            look(sets);
            // A dialog closed by OK has a nonzero result, and one closed by Cancel is no longer
            // visible. Only a dialog left open by `look` is rejected here.
            if (sets.result() == 0 && sets.isVisible()) {
                sets.reject();
            }
        });
        window->menuBar()->actions()[1]->menu()->actions()[2]->trigger();
        // The scripted prompts record each dialog they run by object name. An ASSERT failure here
        // returns only from this helper, so the calling test still runs on.
        ASSERT_TRUE(prompts.dialogs.contains("frmPlaySets"));
    }

    void chooseNext(const QString& name) {
        prompts.onNextDialog([name](QDialog& dialog) {
            auto& chooser = dynamic_cast<DataFileChooser&>(dialog);
            chooser.txtFileName()->setText(name);
            chooser.accept();
        });
    }

    static void choose(PlaySetsDialog& sets, PlaySetPart part, const QString& name) {
        // Entries are chosen by the text shown in the list, which is the file name without its
        // extension, such as "Strip" for Strip.HRL.
        sets.list(part)->setCurrentText(name);
    }

    static void chooseAll(PlaySetsDialog& sets) {
        choose(sets, PlaySetPart::HouseRules, "Strip");
        choose(sets, PlaySetPart::GameOptions, "Eight");
        choose(sets, PlaySetPart::CountingSystem, "Hi-Lo");
        choose(sets, PlaySetPart::Strategy, "Eight Deck");
    }

    static void press(PlaySetsDialog& sets, const char* button) {
        sets.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    settings::Settings& rules() { return window->rules(); }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PlaySetsDialogTest, WithoutAPlaySetEveryListShowsNone) {
    openPlaySets([](PlaySetsDialog& sets) {
        // With no play set chosen the name is empty, leaving only "Name: ".
        EXPECT_EQ(sets.lblPlaySetName()->text(), "Name: ");
        for (const PlaySetPart part : settings::PlaySetParts) {
            EXPECT_EQ(sets.list(part)->currentText(), "None");
        }
        EXPECT_EQ(sets.list(PlaySetPart::HouseRules)->count(), 2) << "None and Strip";
    });
}

TEST_F(PlaySetsDialogTest, OkMakesTheFilesCurrentForGoodAndStartsANewGame) {
    openPlaySets([](PlaySetsDialog& sets) {
        chooseAll(sets);
        press(sets, "cmdOK");
    });
    // OK with both a strategy and a counting system chosen turns on training and counting modes.
    EXPECT_TRUE(rules().selections.trainingMode);
    EXPECT_TRUE(rules().selections.countingMode);
    EXPECT_EQ(rules().options.decks, 8) << "the game options were read again";
    EXPECT_EQ(rules().houseRules.surrender, SurrenderRule::Late) << "and the house rules";
    EXPECT_EQ(window->table().engine().phase(), table::Phase::Betting) << "a new game started";
    const std::string main = root.read("Data/KVQ.DAT");
    EXPECT_NE(main.find("HouseRules=\\DATA\\Strip.HRL"), std::string::npos);
    EXPECT_NE(main.find("BasicStrategy=\\DATA\\Eight Deck.KVS"), std::string::npos);
    // Nothing was saved or opened as a play set, so no PlaySet key is written.
    EXPECT_EQ(main.find("PlaySet="), std::string::npos) << "OK does not record the play set";
}

TEST_F(PlaySetsDialogTest, SaveAsksForEveryFileBeforeTheChooser) {
    openPlaySets([this](PlaySetsDialog& sets) {
        chooseAll(sets);
        choose(sets, PlaySetPart::CountingSystem, "None");
        press(sets, "cmdSave");
    });
    ASSERT_FALSE(prompts.messages.empty());
    // Save checks the lists one by one before asking for a name. A counting system of None stops
    // it with this message, and the file chooser (frmOpenDialog) is never opened.
    EXPECT_EQ(prompts.messages.back().text, "Please select a Counting System from the list.");
    EXPECT_FALSE(prompts.dialogs.contains("frmOpenDialog"));
}

TEST_F(PlaySetsDialogTest, ASavedPlaySetOpensAgainAndWarnsOfAFileSinceDeleted) {
    openPlaySets([this](PlaySetsDialog& sets) {
        chooseAll(sets);
        chooseNext("Vegas");
        press(sets, "cmdSave");
        EXPECT_EQ(sets.lblPlaySetName()->text(), "Name: Vegas");
        press(sets, "cmdOK");
    });
    EXPECT_NE(root.read("Data/Vegas.SET").find("Strategy=\\DATA\\Eight Deck.KVS"),
              std::string::npos);
    // Deleting the house rules file after Vegas.SET names it makes the next opening find one file
    // gone.
    std::filesystem::remove(root / "Data/Strip.HRL");

    openPlaySets([](PlaySetsDialog& sets) {
        // A file that no longer exists is shown as None, while the files that still exist keep
        // their entries.
        EXPECT_EQ(sets.list(PlaySetPart::HouseRules)->currentText(), "None");
        EXPECT_EQ(sets.list(PlaySetPart::Strategy)->currentText(), "Eight Deck");
    });
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_TRUE(prompts.messages.back().text.contains("Vegas.SET"));
    EXPECT_TRUE(prompts.messages.back().text.endsWith(
        "\n\nStrip no longer exists.\r\nPlease select another set of House Rules."));
}

// A play set naming several files that are gone gives one message that names each of them.
TEST_F(PlaySetsDialogTest, FilesGoneFromAPlaySetAreToldInOneMessage) {
    // Hi-Lo.KVC is the only named file that exists. The HouseRules entry is a path of another form
    // with no extension, and the message still names it by its last part, Strip.
    root.write("Data/Old.SET", "[Play Set]\r\nStrategy=\\DATA\\Gone.KVS\r\n"
                               "CountingSystem=\\DATA\\Hi-Lo.KVC\r\n"
                               "HouseRules=/srv/rules/Strip\r\nGameOptions=\\DATA\\Old.OPT\r\n");
    // Set directly so the dialog opens on Old.SET without going through Save.
    rules().selections.playSetFile = folder.data() / "Old.SET";
    const std::size_t before = prompts.messages.size();
    openPlaySets([](PlaySetsDialog& sets) {
        EXPECT_EQ(sets.list(PlaySetPart::CountingSystem)->currentText(), "Hi-Lo");
        EXPECT_EQ(sets.list(PlaySetPart::Strategy)->currentText(), "None");
    });
    // Exactly one new message, however many of the named files are gone.
    ASSERT_EQ(prompts.messages.size(), before + 1);
    const QString text = prompts.messages.back().text;
    EXPECT_TRUE(text.contains("Old.SET"));
    EXPECT_TRUE(text.contains("Strip no longer exists."));
    EXPECT_TRUE(text.contains("\nOld no longer exists."));
    EXPECT_TRUE(text.contains("\nGone no longer exists."));
    EXPECT_FALSE(text.contains("\n no longer exists.")) << "every file has a name";
}

TEST_F(PlaySetsDialogTest, CancelLeavesTheFilesInForceAlone) {
    rules().selections.houseRulesFile = folder.data() / "Strip.HRL";
    openPlaySets([](PlaySetsDialog& sets) {
        chooseAll(sets);
        press(sets, "cmdCancel");
    });
    // Cancel leaves the house rules file that was chosen before the dialog opened and adds no game
    // options file or counting mode.
    EXPECT_EQ(rules().selections.houseRulesFile, folder.data() / "Strip.HRL");
    EXPECT_TRUE(rules().selections.gameOptionsFile.empty());
    EXPECT_FALSE(rules().selections.countingMode);
}

TEST_F(PlaySetsDialogTest, APlaySetOpenedAndCancelledIsNotChosen) {
    openPlaySets([this](PlaySetsDialog& sets) {
        chooseAll(sets);
        chooseNext("Vegas");
        press(sets, "cmdSave");
        press(sets, "cmdOK");
    });
    // Save followed by OK makes Vegas.SET the chosen play set and records it in KVQ.DAT. The
    // ASSERT stops here if it did not, since the rest depends on it.
    ASSERT_EQ(rules().selections.playSetFile, folder.data() / "Vegas.SET")
        << "OK takes the saved play set";
    EXPECT_NE(root.read("Data/KVQ.DAT").find("PlaySet=\\DATA\\Vegas.SET"), std::string::npos);
    root.write("Data/Other.SET", "[Play Set]\r\nHouseRules=\\DATA\\Strip.HRL\r\n");
    openPlaySets([this](PlaySetsDialog& sets) {
        // The name is given with its extension, and the label shows it without.
        chooseNext("Other.SET");
        press(sets, "cmdOpen");
        EXPECT_EQ(sets.lblPlaySetName()->text(), "Name: Other");
        press(sets, "cmdCancel");
    });
    // Open only loads Other.SET into the dialog. Cancel leaves both the chosen play set and
    // KVQ.DAT naming Vegas.
    EXPECT_EQ(rules().selections.playSetFile, folder.data() / "Vegas.SET");
    EXPECT_NE(root.read("Data/KVQ.DAT").find("PlaySet=\\DATA\\Vegas.SET"), std::string::npos);
    // Opening again shows the play set that is still chosen, not the one last opened.
    openPlaySets(
        [](PlaySetsDialog& sets) { EXPECT_EQ(sets.lblPlaySetName()->text(), "Name: Vegas"); });
}

} // namespace
} // namespace brelvan::app
