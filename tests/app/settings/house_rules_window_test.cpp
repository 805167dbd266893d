/*
 * Drives the house rules dialog through the main window's Options menu and checks that it keeps
 * the rules in force, the advantage estimate, the main settings file and the felt's side-bet
 * plates in step. Each test builds a fresh main window over a temporary program folder.
 * openHouseRules queues a script with the scripted prompts and then fires the menu command, so
 * every check on the open dialog runs inside that script. Choosers the dialog opens are answered
 * by scripts queued after it, in the order given. Checks made after openHouseRules returns see
 * what the dialog left once it closed.
 */
#include "app/shell/main_window.h"

#include "app/presentation/felt_widget.h"
#include "app/presentation/side_bet_plate.h"
#include "app/settings/data_file_chooser.h"
#include "app/settings/house_rules_window.h"
#include "core/settings/ini_file.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class HouseRulesWindowTest : public ::testing::Test {
protected:
    HouseRulesWindowTest()
        : folder(root.path()) {
        // The folder is prepared from a path under root that these tests never write to, so the
        // rules in force are whatever startUp sets, such as the maxSplits of 4 that later tests
        // expect.
        folder.prepare(root / "nothing-shipped");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        window->startUp();
    }

    // Opens the window from Options > House Rules and hands it to `look`; the choosers it opens
    // get the names of `chosen` in turn, an empty name cancelling.
    void openHouseRules(const std::function<void(HouseRulesWindow&)>& look,
                        const QStringList& chosen = {}) {
        // The dialog opens inside trigger(), so this script has to be waiting before the command
        // fires.
        prompts.onNextDialog([look](QDialog& dialog) {
            // A reference dynamic_cast throws std::bad_cast if the menu command opened some other
            // dialog, which ends the test with an exception rather than a failed check.
            auto& houseRules = dynamic_cast<HouseRulesWindow&>(dialog);
            houseRules.show();
            look(houseRules);
            // OK, Escape or Return may already have closed the window inside `look`, so reject is
            // called only on a window that is still open.
            if (houseRules.isVisible()) {
                houseRules.reject();
            }
        });
        // These scripts are queued after the one for the house rules window, which opens first, so
        // they answer its choosers in the order of `chosen`.
        for (const QString& name : chosen) {
            chooseNext(name);
        }
        // The command is found by position: the second menu of the bar, then its first item.
        // Moving either one opens a different dialog and makes the cast in the script throw.
        QMenu* options = window->menuBar()->actions()[1]->menu();
        options->actions()[0]->trigger();
    }

    // The next chooser gets `name` typed and OK pressed, or is cancelled for an empty name.
    void chooseNext(const QString& name) {
        prompts.onNextDialog([name](QDialog& dialog) {
            auto& chooser = dynamic_cast<DataFileChooser&>(dialog);
            // An empty name stands for a person cancelling the chooser, so no file is opened or
            // saved.
            if (name.isEmpty()) {
                chooser.reject();
                return;
            }
            chooser.fileNameEdit()->setText(name);
            chooser.accept();
        });
    }

    // The file is read again on each call, so the result reflects what has been written to disk,
    // not what is held in memory. The tests treat an empty result as a key never written.
    std::string mainSetting(const char* section, const char* key) {
        return settings::IniFile(folder.mainSettingsFile()).getSetting(section, key);
    }

    // Members are built in declaration order, so root exists before folder is built from its path.
    // The window, declared last, is destroyed first, while the folder, prompts and screen it was
    // given still exist.
    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HouseRulesWindowTest, ShowsTheRulesInForceAndTheirEstimate) {
    openHouseRules([](HouseRulesWindow& w) {
        EXPECT_EQ(w.windowTitle(), "House Rules");
        EXPECT_EQ(w.houseRulesNameLabel()->text(), "Name: Current");
        // These figures are the estimate for the rules that startUp puts in force, and the tests
        // below measure each change against them.
        EXPECT_EQ(w.advantageLabel()->text(), "Advantage: 00.32 (1 Decks)");
        EXPECT_TRUE(w.doubleDownButton(1)->isChecked());
        // Buttons are indexed by their place in each group, and splitsButton(4) matches the
        // maxSplits of 4 that the cancel test expects.
        EXPECT_TRUE(w.splitsButton(4)->isChecked());
        EXPECT_TRUE(w.splitBaseButton(2)->isChecked());
        EXPECT_TRUE(w.dealerPeeksButton(1)->isChecked());
        EXPECT_TRUE(w.surrenderButton(1)->isChecked());
        EXPECT_TRUE(w.sideBetButton(1)->isChecked());
        EXPECT_EQ(w.optionCheck(0)->text(), "Allow Double Down after splitting");
        EXPECT_TRUE(w.optionCheck(0)->isChecked());
        EXPECT_FALSE(w.optionCheck(3)->isChecked());
        EXPECT_TRUE(w.optionCheck(9)->isChecked());
        EXPECT_EQ(w.loadButton()->toolTip(), "Load Saved House Rules.");
        EXPECT_TRUE(w.okButton()->isDefault());
    });
}

TEST_F(HouseRulesWindowTest, EveryChangeReachesTheRulesAndTheEstimateAtOnce) {
    auto& rules = window->rules();
    // rules is the live settings object, and each change is read from it while the window is still
    // open. That shows the dialog edits the rules in force directly rather than a copy.
    openHouseRules([&](HouseRulesWindow& w) {
        w.optionCheck(7)->click();
        EXPECT_TRUE(rules.houseRules.playerLosesTies);
        EXPECT_EQ(w.advantageLabel()->text(), "Advantage: -00.68 (1 Decks)");
        // Clearing option 7 again takes the estimate back from -00.68 to its starting 00.32, so
        // the doubling figures that follow differ from the start only by the doubling change.
        w.optionCheck(7)->click();
        w.doubleDownButton(3)->click();
        EXPECT_EQ(rules.houseRules.doubleOn, DoublingRule::TenOrEleven);
        EXPECT_EQ(w.advantageLabel()->text(), "Advantage: 00.18 (1 Decks)");
        w.doubleDownButton(2)->click();
        EXPECT_EQ(w.advantageLabel()->text(), "Advantage: 00.04 (1 Decks)");
        w.dealerPeeksButton(0)->click();
        EXPECT_EQ(rules.houseRules.dealerPeeks, PeekRule::Never);
        // 00.02 is the estimate with double down 2, dealer peeks 0 and one split all in force
        // together.
        w.splitsButton(1)->click();
        EXPECT_EQ(rules.houseRules.maxSplits, 1);
        EXPECT_EQ(w.advantageLabel()->text(), "Advantage: 00.02 (1 Decks)");
    });
}

TEST_F(HouseRulesWindowTest, CancelPutsBackTheRulesInForceWhenTheWindowOpened) {
    auto& rules = window->rules();
    // The file sets only SideBet and NumSplits, so after Load the maxSplits of 2 comes from the
    // file. Escape must then undo both this load and the earlier HitSoft17 click.
    root.write("Data/Downtown.HRL", "[House Rules]\r\nSideBet=2\r\nNumSplits=2\r\n");
    openHouseRules(
        [&](HouseRulesWindow& w) {
            w.optionCheck(3)->click();
            EXPECT_TRUE(rules.houseRules.dealerHitsSoft17)
                << "the estimates follow the change at once";
            w.loadButton()->click();
            EXPECT_EQ(rules.houseRules.maxSplits, 2);
            // Escape rejects the window, and rejecting restores the snapshot of the rules taken
            // when it opened: maxSplits 4, sideBet Off, no house rules file chosen.
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
        },
        {QStringLiteral("Downtown.HRL")});
    EXPECT_FALSE(rules.houseRules.dealerHitsSoft17);
    EXPECT_EQ(rules.houseRules.maxSplits, 4);
    EXPECT_EQ(rules.houseRules.sideBet, SideBetRule::Off);
    EXPECT_TRUE(rules.selections.houseRulesFile.empty()) << "the opened file is not chosen";
    EXPECT_EQ(mainSetting("Options", "HouseRules"), "");
    EXPECT_EQ(mainSetting("House Rules", "HitSoft17"), "");
    // The plate stays hidden because the rules were restored before the window closed, so the felt
    // never showed the loaded side bet.
    EXPECT_FALSE(window->felt()->superSevensPlate()->isVisibleTo(window->felt()));
    // Opening again shows the restored rules, and the name goes back to Current because no file
    // was chosen.
    openHouseRules([](HouseRulesWindow& w) {
        EXPECT_FALSE(w.optionCheck(3)->isChecked());
        EXPECT_TRUE(w.splitsButton(4)->isChecked());
        EXPECT_EQ(w.houseRulesNameLabel()->text(), "Name: Current");
    });
}

TEST_F(HouseRulesWindowTest, OpensOnTheRulesInForceEvenWhenTheFileSaysOtherwise) {
    // This changes only the rules in memory, not the main settings file, so the checked box shows
    // that the window reads the live rules.
    window->rules().houseRules.dealerHitsSoft17 = true;
    openHouseRules([](HouseRulesWindow& w) { EXPECT_TRUE(w.optionCheck(3)->isChecked()); });
    EXPECT_TRUE(window->rules().houseRules.dealerHitsSoft17);
}

TEST_F(HouseRulesWindowTest, OkWritesTheRulesToTheMainSettingsFile) {
    openHouseRules([](HouseRulesWindow& w) {
        w.optionCheck(3)->click();
        // Return presses OK because OK is the default button.
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(mainSetting("House Rules", "HitSoft17"), "1");
    // DealerNoHoleCard was never touched, so its presence shows that OK writes every rule, not
    // only the one that changed.
    EXPECT_EQ(mainSetting("House Rules", "DealerNoHoleCard"), "0");
}

TEST_F(HouseRulesWindowTest, SaveAsWritesANamedFileInItsKeyOrder) {
    auto& rules = window->rules();
    openHouseRules(
        [](HouseRulesWindow& w) {
            w.surrenderButton(2)->click();
            w.saveButton()->click();
            EXPECT_EQ(w.houseRulesNameLabel()->text(), "Name: Strip Six");
            w.okButton()->click();
        },
        {QStringLiteral("Strip Six")});
    EXPECT_EQ(rules.selections.houseRulesFile, folder.data() / "Strip Six.HRL");
    // The main settings file stores the choice as a path under the DATA folder with backslashes,
    // not as the full path on disk.
    EXPECT_EQ(mainSetting("Options", "HouseRules"), "\\DATA\\Strip Six.HRL");
    std::vector<settings::SettingEntry> entries;
    settings::IniFile(folder.data() / "Strip Six.HRL").getSectionEntries("House Rules", entries);
    std::vector<std::string> keys;
    for (const auto& entry : entries) {
        keys.push_back(entry.key);
    }
    // Keys are written in a fixed order of their own, not in alphabetical order, and the test
    // compares that order entry by entry.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "SplitBase", "NumSplits", "DoubleDown", "DealerPeeks", "Surrender",
                        "SideBet", "DoubleDownAfterSplit", "DoubleDownSoft", "DoubleDownAnyNumber",
                        "HitSoft17", "ResplitAces", "DrawToSplitAce", "SixCardPlayerWin",
                        "PlayerLosesTie", "PlayerBlackJackAutoWin", "DealerBlackJackAutoWin",
                        "DealHoleCardFaceUp", "DealerNoHoleCard", "Insurance"}));
    // entries[4] is Surrender in the order above, and its "2" is the value from
    // surrenderButton(2).
    EXPECT_EQ(entries[4].value, "2");
}

TEST_F(HouseRulesWindowTest, OpenPutsTheFilesRulesInForceAndCancellingChangesNothing) {
    auto& rules = window->rules();
    root.write("Data/Downtown.HRL",
               "[House Rules]\r\nHitSoft17=1\r\nDealerNoHoleCard=1\r\nNumSplits=2\r\n");
    openHouseRules(
        [&](HouseRulesWindow& w) {
            // The first Load is cancelled by the empty name, leaving the name, the rules and the
            // chosen file as they were.
            w.loadButton()->click();
            EXPECT_EQ(w.houseRulesNameLabel()->text(), "Name: Current")
                << "the chooser was cancelled";
            EXPECT_TRUE(rules.selections.houseRulesFile.empty());
            w.loadButton()->click();
            EXPECT_EQ(w.houseRulesNameLabel()->text(), "Name: Downtown");
            EXPECT_TRUE(rules.houseRules.dealerHitsSoft17) << "in force before OK";
            EXPECT_EQ(rules.houseRules.maxSplits, 2);
            EXPECT_TRUE(w.optionCheck(3)->isChecked());
            EXPECT_TRUE(w.splitsButton(2)->isChecked());
            // The file has no DoubleDownAfterSplit key, yet the rule reads true, so a missing key
            // falls back to its default rather than keeping the earlier value.
            EXPECT_TRUE(rules.houseRules.doubleAfterSplit)
                << "a key the file lacks reads its default";
            EXPECT_EQ(w.advantageLabel()->text(), "Advantage: 00.12 (1 Decks)");
            w.okButton()->click();
        },
        {QString(), QStringLiteral("Downtown.HRL")});
    EXPECT_EQ(mainSetting("Options", "HouseRules"), "\\DATA\\Downtown.HRL");
    settings::IniFile saved(folder.data() / "Downtown.HRL");
    // After OK the chosen file is rewritten from the rules in force, which is why it now holds
    // keys such as ResplitAces that it did not have before.
    EXPECT_EQ(saved.getSetting("House Rules", "DealerNoHoleCard"), "0");
    EXPECT_EQ(saved.getSetting("House Rules", "ResplitAces"), "1");
}

TEST_F(HouseRulesWindowTest, ClosingShowsTheSideBetOfTheRules) {
    FeltWidget& felt = *window->felt();
    openHouseRules([](HouseRulesWindow& w) {
        // sideBetButton(2) shows the super sevens plate and sideBetButton(3) shows the over-under
        // plate. Only one plate is shown at a time.
        w.sideBetButton(2)->click();
        w.okButton()->click();
    });
    EXPECT_TRUE(felt.superSevensPlate()->isVisibleTo(&felt));
    EXPECT_FALSE(felt.overUnderPlate()->isVisibleTo(&felt));
    openHouseRules([](HouseRulesWindow& w) {
        w.sideBetButton(3)->click();
        // Cancel restores the side bet chosen with OK, so the super sevens plate set by the
        // previous OK stays.
        w.cancelButton()->click();
    });
    EXPECT_TRUE(felt.superSevensPlate()->isVisibleTo(&felt)) << "Cancel keeps the plate shown";
    openHouseRules([](HouseRulesWindow& w) {
        w.sideBetButton(3)->click();
        w.okButton()->click();
    });
    EXPECT_FALSE(felt.superSevensPlate()->isVisibleTo(&felt));
    EXPECT_TRUE(felt.overUnderPlate()->isVisibleTo(&felt));
}

} // namespace
} // namespace brelvan::app
