#include "app/shell/main_window.h"

#include "app/settings/data_file_chooser.h"
#include "app/table/table_session.h"
#include "app/training/strategy_window.h"
#include "core/settings/ini_file.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class StrategyWindowTest : public ::testing::Test {
protected:
    StrategyWindowTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        root.write("Data/Single Deck.KVS", "[Hard]\r\n1=H\r\n100=Dh\r\n[Pairs]\r\n1=Ph\r\n");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        window->startUp();
    }

    // Opens the window from the Training menu and hands it to `look`.
    void openStrategyWindow(const std::function<void(StrategyWindow&)>& look) {
        prompts.onNextDialog([look](QDialog& dialog) {
            auto& strategy = dynamic_cast<StrategyWindow&>(dialog);
            look(strategy);
            if (strategy.isVisible()) {
                strategy.reject();
            }
        });
        QMenu* training = window->menuBar()->actions()[3]->menu();
        training->actions()[1]->trigger();
    }

    static void press(StrategyWindow& strategy, const char* button) {
        strategy.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(StrategyWindowTest, OpensOnTheStrategyInUseAndItsHardTable) {
    openStrategyWindow([](StrategyWindow& strategy) {
        EXPECT_EQ(strategy.windowTitle(), "Basic Strategy");
        EXPECT_EQ(strategy.nameLine()->text(), "Name: Single Deck");
        EXPECT_EQ(strategy.title()->text(), "Hard Totals");
        EXPECT_EQ(strategy.rowCaption(1)->text(), "17");
        EXPECT_EQ(strategy.cell(1)->text(), "H") << "hard 17 against a 2";
        EXPECT_EQ(strategy.cell(100)->text(), "Dh") << "hard 8 against an Ace";
        EXPECT_EQ(strategy.cell(50)->text(), "S");
        press(strategy, "cmdPairs");
        EXPECT_EQ(strategy.title()->text(), "Pairs");
        EXPECT_EQ(strategy.rowCaption(2)->text(), "TT");
        EXPECT_EQ(strategy.cell(1)->text(), "Ph");
    });
}

TEST_F(StrategyWindowTest, ClicksCycleTheCellAndTheTablesKeepTheEdit) {
    openStrategyWindow([](StrategyWindow& strategy) {
        QLabel* cell = strategy.cell(50);
        QTest::mouseClick(cell, Qt::LeftButton);
        EXPECT_EQ(cell->text(), "H");
        QTest::mouseClick(cell, Qt::LeftButton);
        EXPECT_EQ(cell->text(), "Ds");
        QTest::mouseClick(cell, Qt::RightButton);
        EXPECT_EQ(cell->text(), "H");
        press(strategy, "cmdCancel");
    });
    openStrategyWindow([](StrategyWindow& strategy) {
        EXPECT_EQ(strategy.cell(50)->text(), "S")
            << "opening again in Training Mode reloads the file";
    });
}

TEST_F(StrategyWindowTest, StopUsingEmptiesTheTablesAndForgetsTheName) {
    openStrategyWindow([](StrategyWindow& strategy) { press(strategy, "cmdDontUse"); });
    const settings::IniFile main(folder.mainSettingsFile());
    EXPECT_EQ(main.getSetting("Options", "TrainingMode"), "False");
    openStrategyWindow([](StrategyWindow& strategy) {
        EXPECT_EQ(strategy.nameLine()->text(), "Name: None");
        EXPECT_EQ(strategy.cell(1)->text(), "S");
        EXPECT_EQ(strategy.cell(100)->text(), "S");
    });
}

TEST_F(StrategyWindowTest, ErrorLoggingStartsOnlyInTrainingModeAndIsRemembered) {
    QMenu* logging = window->menuBar()->actions()[3]->menu()->actions()[4]->menu();
    const settings::IniFile main(folder.mainSettingsFile());
    logging->actions()[0]->trigger();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(main.getSetting("Options", "LoggingMode"), "TRUE");
    logging->actions()[2]->trigger();
    EXPECT_EQ(main.getSetting("Options", "LoggingMode"), "FALSE");

    openStrategyWindow([](StrategyWindow& strategy) { press(strategy, "cmdDontUse"); });
    logging->actions()[0]->trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "You must have a Basic Strategy defined before you can enter Logging Mode.\n"
              "Please Select a Basic Strategy.");
    EXPECT_EQ(main.getSetting("Options", "LoggingMode"), "FALSE");
}

// Six decks, dealer stands on soft 17, double after splits, late surrender: hard 16 against
// a 10 surrenders, 12 hits against a 2 and stands against a 4, 8,8 against a 6 splits.
TEST_F(StrategyWindowTest, ComputesTheStrategyForTheHouseRulesWithoutHoldingTheWindow) {
    settings::Settings& rules = window->rules();
    rules.options.decks = 6;
    rules.houseRules.dealerHitsSoft17 = false;
    rules.houseRules.doubleAfterSplit = true;
    rules.houseRules.surrender = SurrenderRule::Late;
    rules.houseRules.dealerPeeks = PeekRule::UnderAceOrTen;
    openStrategyWindow([](StrategyWindow& strategy) {
        press(strategy, "cmdCompute");
        EXPECT_TRUE(strategy.computing());
        EXPECT_FALSE(strategy.findChild<QPushButton*>("cmdCompute")->isEnabled());
        EXPECT_EQ(strategy.nameLine()->text(),
                  "Name: working out the strategy for these house rules...");
        QTRY_VERIFY_WITH_TIMEOUT(!strategy.computing() &&
                                     strategy.findChild<QPushButton*>("cmdCompute")->isEnabled(),
                                 20000);
        EXPECT_EQ(strategy.nameLine()->text(),
                  QString::fromUtf8("Name: Computed \u2014 6 Decks S17 DAS LS (not saved)"));
        EXPECT_EQ(strategy.cell(cellIndex(2, 9))->text(), "Rh") << "16 against a 10";
        EXPECT_EQ(strategy.cell(cellIndex(6, 1))->text(), "H") << "12 against a 2";
        EXPECT_EQ(strategy.cell(cellIndex(6, 3))->text(), "S") << "12 against a 4";
        press(strategy, "cmdPairs");
        EXPECT_EQ(strategy.cell(cellIndex(4, 5))->text().left(1), "P") << "8,8 v 6";
    });
    EXPECT_EQ(window->table().strategy().code(StrategyTable::Hard, cellIndex(2, 9)),
              StrategyCode::SurrenderElseHit)
        << "Training Mode checks plays against the computed tables";
}

// A computed strategy is used by saving it under the name it was offered with; a cancelled
// save uses nothing and keeps the window open.
TEST_F(StrategyWindowTest, UseOffersToSaveAComputedStrategyAndUsesItOnceSaved) {
    window->rules().options.decks = 6;
    window->rules().houseRules.dealerHitsSoft17 = true;
    const QString offered = QString::fromUtf8("Computed \u2014 6 Decks H17 DAS");
    QStringList suggested;
    auto saveAs = [&suggested](const QString& typed) {
        return [&suggested, typed](QDialog& dialog) {
            auto& chooser = dynamic_cast<DataFileChooser&>(dialog);
            suggested << chooser.fileNameEdit()->text();
            if (typed.isEmpty()) {
                chooser.reject();
                return;
            }
            chooser.fileNameEdit()->setText(typed);
            chooser.accept();
        };
    };
    openStrategyWindow([&](StrategyWindow& strategy) {
        press(strategy, "cmdCompute");
        QTRY_VERIFY_WITH_TIMEOUT(!strategy.computing(), 20000);
        prompts.onNextDialog(saveAs({}));
        press(strategy, "cmdUse");
        EXPECT_EQ(strategy.result(), QDialog::Rejected) << "a cancelled save uses nothing";
        prompts.onNextDialog(saveAs(offered));
        press(strategy, "cmdUse");
        EXPECT_EQ(strategy.result(), QDialog::Accepted);
    });
    EXPECT_EQ(suggested, (QStringList{offered, offered}));
    const std::filesystem::path saved = folder.data() / (offered.toStdString() + ".KVS");
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(window->rules().selections.strategyFile, saved);
    const settings::IniFile main(folder.mainSettingsFile());
    EXPECT_EQ(main.getSetting("Options", "BasicStrategy"),
              "\\DATA\\" + offered.toStdString() + ".KVS");
    EXPECT_TRUE(prompts.messages.empty()) << "no refusal";
    openStrategyWindow([&](StrategyWindow& strategy) {
        EXPECT_EQ(strategy.nameLine()->text(), "Name: " + offered);
    });
}

} // namespace
} // namespace brelvan::app
