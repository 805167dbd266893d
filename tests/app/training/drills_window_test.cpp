#include "app/shell/main_window.h"

#include "app/cards/drawing_surface.h"
#include "app/table/table_session.h"
#include "app/training/drills_window.h"
#include "core/training/strategy_file.h"
#include "fake_screen.h"
#include "scripted_prompts.h"
#include "temp_folder.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class DrillsWindowTest : public ::testing::Test {
protected:
    DrillsWindowTest()
        : folder(root.path()) {
        folder.prepare(root / "nothing-shipped");
        // Twos are hit against an Ace; everything else without a rule stands.
        root.write("Data/Drill.KVS", "[Pairs]\r\n100=H\r\n");
        // No character: the drill's messages come in the message window.
        root.write("Data/KVQ.DAT", "[Options]\r\nAgentChar=0\r\n");
        window = std::make_unique<MainWindow>(MainWindow::Services{folder, prompts, screen, [] {}});
        window->startUp();
    }

    void useStrategy(const std::filesystem::path& file) {
        window->rules().selections.trainingMode = true;
        window->rules().selections.strategyFile = file;
        if (!file.empty()) {
            training::loadStrategy(file, window->table().strategy());
        }
    }

    // Chooses Training > Strategy Drills; an opened window is handed to `look`.
    void openDrills(const std::function<void(DrillsWindow&)>& look) {
        prompts.onNextDialog([look](QDialog& dialog) {
            auto& drills = dynamic_cast<DrillsWindow&>(dialog);
            look(drills);
            if (drills.isVisible()) {
                drills.reject();
            }
        });
        for (QAction* action : window->menuBar()->actions()[3]->menu()->actions()) {
            if (action->text() == QStringLiteral("Strategy &Drills")) {
                action->trigger();
            }
        }
    }

    // A key pressed while one of the window's buttons has the focus.
    static void key(DrillsWindow& drills, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(drills.actionButton(2), key, modifiers);
    }

    static QString matrixRow(DrillsWindow& drills, int chosen) {
        QStringList cells;
        for (int correct = 0; correct < 5; ++correct) {
            cells << drills.matrixCell(chosen, correct)->text();
        }
        return cells.join(QLatin1Char(','));
    }

    test::TempFolder root;
    settings::ProgramFolder folder;
    test::ScriptedPrompts prompts;
    test::FakeScreen screen;
    std::unique_ptr<MainWindow> window;
};

TEST_F(DrillsWindowTest, WithoutTrainingModeTheMenuAsksForAStrategy) {
    window->rules().selections.trainingMode = false;
    openDrills([](DrillsWindow&) { ADD_FAILURE() << "the drills opened"; });
    prompts.dialogActions.clear();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Please Select a Basic Strategy.");
    EXPECT_EQ(prompts.messages[0].title, "Attention");
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Information);
}

TEST_F(DrillsWindowTest, KeysAnswerTheHandOnTheFelt) {
    useStrategy(root / "Data/Drill.KVS");
    openDrills([&](DrillsWindow& drills) {
        EXPECT_TRUE(window->table().statisticsPaused());
        EXPECT_EQ(drills.windowTitle(), "Strategy Drills");
        EXPECT_FALSE(drills.logButton()->isVisibleTo(&drills));
        EXPECT_TRUE(drills.orderedOption()->isChecked());

        key(drills, Qt::Key_H);
        EXPECT_EQ(drills.handsPlayed()->text(), "0") << "an answer before the deal";
        EXPECT_EQ(drills.felt()->drawnCardCount(), 0);

        drills.actionButton(0)->click();
        EXPECT_FALSE(drills.actionButton(0)->isEnabled());
        EXPECT_EQ(drills.handsPlayed()->text(), "1");
        EXPECT_EQ(drills.accuracy()->text(), QStringLiteral("\u2014")) << "nothing answered yet";
        const std::vector<DrawnCard> cards = drills.felt()->drawnCards();
        ASSERT_EQ(cards.size(), 3u);
        const std::array<QPoint, 3> places = {QPoint(13, 33), QPoint(94, 33), QPoint(231, 33)};
        const std::array<int, 3> ranks = {2, 2, 1};
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i].topLeft, places[i]);
            EXPECT_TRUE(cards[i].faceUp);
            EXPECT_EQ((cards[i].cardNumber - 1) % 13 + 1, ranks[i]);
        }

        // Wrong: twos are hit against an Ace. The figures count it while it is explained.
        QString explainedWith;
        prompts.onNextDialog([&](QDialog&) {
            explainedWith = drills.accuracy()->text() + " " + matrixRow(drills, 1);
        });
        key(drills, Qt::Key_S);
        EXPECT_EQ(explainedWith, "0% 1,0,0,0,0");
        EXPECT_EQ(drills.handsPlayed()->text(), "1");
        EXPECT_EQ(drills.accuracy()->text(), "0%");
        EXPECT_EQ(matrixRow(drills, 1), "1,0,0,0,0");
        key(drills, Qt::Key_H);
        EXPECT_EQ(drills.handsPlayed()->text(), "2");
        EXPECT_EQ(drills.accuracy()->text(), "50%");
        key(drills, Qt::Key_D, Qt::ShiftModifier); // unchecked: counts as right
        EXPECT_EQ(drills.accuracy()->text(), "66.67%");
        key(drills, Qt::Key_S);
        EXPECT_EQ(drills.accuracy()->text(), "75%");
        EXPECT_EQ(matrixRow(drills, 0), "1,0,0,0,0");
        EXPECT_EQ(matrixRow(drills, 2), "0,0,1,0,0");
        EXPECT_EQ(matrixRow(drills, 1), "1,1,0,0,0");
        const auto& hand = drills.drills()->currentHand();
        ASSERT_TRUE(hand);
        EXPECT_EQ((*hand)[2].name, "4") << "the fourth hand is twos against a 4";
    });
    EXPECT_FALSE(window->table().statisticsPaused()) << "closing ends the drills";
    EXPECT_EQ(prompts.dialogs.count(QStringLiteral("frmMessage")), 1) << "one mistake explained";
}

TEST_F(DrillsWindowTest, TheErrorLogButtonShowsWhileLogging) {
    useStrategy(root / "Data/Drill.KVS");
    window->rules().options.errorLogging = true;
    openDrills([&](DrillsWindow& drills) {
        EXPECT_TRUE(drills.logButton()->isVisibleTo(&drills));
        drills.actionButton(0)->click();
        key(drills, Qt::Key_P);
        EXPECT_EQ(drills.handsPlayed()->text(), "1") << "a logged mistake keeps the hand";
        EXPECT_EQ(matrixRow(drills, 3), "1,0,0,0,0");
        prompts.onNextDialog([](QDialog& log) {
            EXPECT_EQ(log.objectName(), "frmErrorLog");
            log.accept();
        });
        drills.logButton()->click();
    });
    EXPECT_EQ(window->table().errorLog().text(),
              "Player 2 2  vs Dealer's Ace     You Split when you should have Hit.\r\n");
    EXPECT_EQ(prompts.dialogs.count(QStringLiteral("frmMessage")), 0) << "no advice while logging";
}

TEST_F(DrillsWindowTest, The541stDealCongratulatesAndCloses) {
    useStrategy({}); // without a strategy file every answer passes
    bool finished = false;
    openDrills([&](DrillsWindow& drills) {
        drills.randomOption()->setChecked(true);
        drills.actionButton(0)->click();
        for (int hand = 1; hand <= 540; ++hand) {
            key(drills, Qt::Key_R);
        }
        finished = drills.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(window->table().statisticsPaused());
    EXPECT_EQ(prompts.dialogs.count(QStringLiteral("frmMessage")), 1)
        << "the congratulations are shown";
}

} // namespace
} // namespace brelvan::app
