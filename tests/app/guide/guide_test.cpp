/*
 * Drives the Guide from the shared fixture through real timers and the event loop. showMessage,
 * chooseCharacter and runTour do not return until the character is done or stopped, so each test
 * schedules its mid-speech checks, or its Esc press, with a QTimer before the blocking call and
 * asserts afterwards. Scripted prompts stand in for dialogs and message boxes, and a music log
 * records the pause and resume callbacks around speech. The tests cover placement beside the
 * table, the message window used when no character is chosen, loading and unloading, choosing a
 * character, and tours run through a TourHost that tries to speak at its stops.
 */
#include "app/guide/guide.h"

#include "app/guide/guide_character.h"
#include "core/guide/tour_run.h"
#include "fault_recorder.h"
#include "guide_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace brelvan::app {
namespace {

class GuideTest : public GuideFixture {
protected:
    // Both callbacks only append to `music`, so a test can check whether the guide paused and
    // resumed the music, and in what order.
    GuideTest() {
        guide.setMusicPause([this] { music.push_back("pause"); },
                            [this] { music.push_back("resume"); });
    }

    std::vector<std::string> music;
};

TEST_F(GuideTest, MerlinSpeaksBesideTheTableAndTheCallReturnsWhenHeHasGone) {
    ASSERT_TRUE(guide.loadWizard(1));
    GuideCharacter* merlin = guide.character();
    ASSERT_NE(merlin, nullptr);
    // The expected x is 128 left of the table's left edge (300 - 128 = 172). The expected top is
    // 64 above the table's vertical middle (150 + 444 / 2 = 372), giving 308.
    EXPECT_EQ(merlin->window().pos(), QPoint(300 - 128, 150 + 222 - 64));

    bool busyWhileSpeaking = false;
    QString balloon;
    // After appearing (0.5 s), greeting (1.3 s) and pointing at the bet (1.7 s).
    QTimer::singleShot(4000, [&] {
        busyWhileSpeaking = guide.busy();
        balloon = merlin->balloon().text();
    });
    guide.showMessage("Good Luck Ann.|Good Luck Ann.", "Greet", true);
    EXPECT_TRUE(busyWhileSpeaking);
    EXPECT_EQ(balloon, "Good Luck Ann.");
    EXPECT_FALSE(guide.busy());
    EXPECT_FALSE(merlin->visible());
    EXPECT_FALSE(merlin->window().isVisible());
    EXPECT_TRUE(prompts.dialogs.isEmpty()) << "no message window";
    // Exactly one pause and one resume, in that order, bracket the speech.
    EXPECT_EQ(music, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(GuideTest, EscEndsTheWaitAtOnce) {
    ASSERT_TRUE(guide.loadWizard(1));
    // 800 ms is well before the long text could end, so the guide must still be busy, and
    // stopCharacter has to cut the wait short.
    QTimer::singleShot(800, [this] {
        ASSERT_TRUE(guide.busy());
        guide.stopCharacter();
    });
    QElapsedTimer clock;
    clock.start();
    guide.showMessage("This is a long message that would keep Merlin talking for many seconds "
                      "if nobody pressed the Escape key to send him away.",
                      "Explain");
    // Far less than the text would take to speak, so the wait ended on the stop and not on the
    // text.
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(guide.busy());
    EXPECT_FALSE(guide.character()->window().isVisible());
}

TEST_F(GuideTest, WhileTheTableWaitsTheBalloonAndPointerSaySoAndEscStillEndsIt) {
    ASSERT_TRUE(guide.loadWizard(1));
    SpeechBalloon& balloon = guide.character()->balloon();
    QString footnote;
    bool balloonShown = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    // Once the balloon shows the words (after appearing and the gesture).
    QTimer look;
    // Polls every 50 ms because the balloon's first appearance depends on the appearing and the
    // gesture. On the first tick with the balloon visible, it stops polling, records the footnote
    // and the pointer, then presses Esc on the table window.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!balloon.isVisible()) {
            return;
        }
        look.stop();
        balloonShown = true;
        footnote = balloon.footnote();
        // With no override cursor set, Arrow is recorded, which would fail the BusyCursor
        // expectation below.
        pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                 : Qt::ArrowCursor;
        QTest::keyClick(&table, Qt::Key_Escape);
    });
    look.start(50);
    QElapsedTimer clock;
    clock.start();
    guide.showMessage("A refused play is explained at length, long enough for the player to "
                      "press a key or two before the explanation has ended.",
                      "Explain");
    EXPECT_LT(clock.elapsed(), 5000) << "Esc ended the wait";
    EXPECT_TRUE(balloonShown);
    EXPECT_EQ(footnote, "Esc to continue");
    EXPECT_EQ(pointer, Qt::BusyCursor);
    // Once the wait ends, the override cursor must be gone and the footnote cleared.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back";
    EXPECT_TRUE(balloon.footnote().isEmpty());
}

TEST_F(GuideTest, WithNoCharacterChosenTheMessageWindowShowsTheFirstAlternative) {
    // Agent 0 with agentEnabled false means no character speaks messages, yet loadWizard(0) still
    // succeeds.
    rules.selections.agent = 0;
    rules.selections.agentEnabled = false;
    ASSERT_TRUE(guide.loadWizard(0)) << "Merlin is loaded all the same";
    QString shown;
    bool dontShowEnabled = true;
    // The handler runs when the next dialog opens, so the label and the checkbox are read while
    // that dialog is on screen.
    prompts.onNextDialog([&](QDialog& dialog) {
        shown = dialog.findChild<QLabel*>("lblMessage")->text();
        dontShowEnabled = dialog.findChild<QCheckBox*>("chkDontShow")->isEnabled();
    });
    guide.showMessage("Welcome, Ann!|Good Luck Ann.", "Greet");
    EXPECT_EQ(prompts.dialogs, QStringList{"frmMessage"});
    EXPECT_EQ(shown, "Welcome, Ann!");
    EXPECT_FALSE(dontShowEnabled);
    EXPECT_TRUE(music.empty()) << "the music plays on under the message window";
    EXPECT_FALSE(guide.character()->window().isVisible());
}

TEST_F(GuideTest, AMessageWithoutItsCharacterGoesToTheMessageWindowAndTheCharacterReturns) {
    // Nothing is loaded here. The message still goes to the message window, and afterwards a
    // character is loaded but hidden.
    guide.showMessage("Welcome, Ann!|Good Luck Ann.", "Greet");
    EXPECT_EQ(prompts.dialogs, QStringList{"frmMessage"});
    ASSERT_NE(guide.character(), nullptr) << "loaded again for the next message";
    EXPECT_FALSE(guide.character()->window().isVisible());
}

TEST_F(GuideTest, BlankTextShowsNothing) {
    ASSERT_TRUE(guide.loadWizard(1));
    // Whitespace-only text is ignored both with the character enabled and with the message window
    // in use. Nothing opens and the music is untouched.
    guide.showMessage("   ", "Greet");
    rules.selections.agentEnabled = false;
    guide.showMessage("   ");
    EXPECT_TRUE(prompts.dialogs.isEmpty());
    EXPECT_FALSE(guide.character()->window().isVisible());
    EXPECT_TRUE(music.empty());
}

TEST_F(GuideTest, LoadingTwiceSucceedsAndAnUnknownCharacterIsReported) {
    EXPECT_TRUE(guide.loadWizard(1));
    EXPECT_TRUE(guide.loadWizard(1)) << "already loaded counts as loaded";
    EXPECT_TRUE(prompts.messages.empty());
    GuideCharacter* merlin = guide.character();

    // An unknown number (7) fails with one "Attention" message that mentions Genie, and the loaded
    // Merlin is kept.
    EXPECT_FALSE(guide.loadWizard(7));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages.front().title, "Attention");
    EXPECT_TRUE(prompts.messages.front().text.contains("Genie"));
    EXPECT_EQ(guide.character(), merlin) << "the loaded character stays";

    EXPECT_TRUE(guide.loadWizard(4));
    ASSERT_NE(guide.character(), nullptr);
    EXPECT_EQ(guide.character()->window().windowTitle(), "Genie");
}

TEST_F(GuideTest, UnloadingLetsGoOfTheCharacterAndItLoadsAgain) {
    ASSERT_TRUE(guide.loadWizard(1));
    guide.unloadWizard();
    EXPECT_EQ(guide.character(), nullptr);
    guide.unloadWizard();  // not loaded: nothing happens
    guide.waitForWizard(); // no character: returns at once
    EXPECT_FALSE(guide.busy());
    EXPECT_TRUE(guide.loadWizard(1));
    EXPECT_NE(guide.character(), nullptr);
}

TEST_F(GuideTest, AChosenCharacterGreetsAndTheChoiceIsStored) {
    ASSERT_TRUE(guide.loadWizard(1));
    QString greeting;
    // Peedy speaks after stepping out (0.5 s) and his greeting gesture (1.75 s).
    QTimer::singleShot(3000, [this, &greeting] { greeting = guide.character()->balloon().text(); });
    guide.chooseCharacter(2);
    EXPECT_EQ(greeting, "Hi, I'm Peedy.");
    EXPECT_EQ(guide.character()->window().windowTitle(), "Peedy");
    EXPECT_EQ(rules.selections.agent, 2);
    EXPECT_TRUE(rules.selections.agentEnabled);
    // The choice is also written to the Options section of the main store as AgentChar.
    EXPECT_EQ(mainStore.getSetting("Options", "AgentChar"), "2");

    // "None": messages go to the message window, Merlin stays for the help and the tours.
    guide.chooseCharacter(0);
    EXPECT_EQ(rules.selections.agent, 0);
    EXPECT_FALSE(rules.selections.agentEnabled);
    ASSERT_NE(guide.character(), nullptr);
    // Choosing 0 switches the loaded character back to Merlin without showing him.
    EXPECT_EQ(guide.character()->window().windowTitle(), "Merlin");
    EXPECT_FALSE(guide.character()->window().isVisible()) << "no greeting";
    EXPECT_EQ(mainStore.getSetting("Options", "AgentChar"), "0");
}

TEST_F(GuideTest, TheCharacterWindowAppliesThePlayersChoice) {
    ASSERT_TRUE(guide.loadWizard(1));
    prompts.onNextDialog([](QDialog& dialog) {
        // Selects the first option by its object name and confirms with OK before the dialog
        // returns.
        dialog.findChild<QRadioButton*>("optAgent(0)")->setChecked(true);
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    guide.selectCharacter(&table);
    EXPECT_EQ(prompts.dialogs, QStringList{"frmAgentSelect"});
    EXPECT_EQ(rules.selections.agent, 0);
    EXPECT_FALSE(rules.selections.agentEnabled);
}

// The table's side of a tour: at each of the tour's stops the table tries to speak (as a new
// game greets), and the guide is stopped at once.
class SilencedTableHost : public guide::TourHost {
public:
    explicit SilencedTableHost(Guide& guide)
        : guide_(guide) {}

    // The same rectangle the fixture gives the table window.
    guide::ScreenRect table() const override { return {300, 150, 647, 444}; }
    // The character is stopped to keep the test short, and counts as having finished.
    guide::WaitEnd waitForCharacter() override {
        // The stop is queued before waitForWizard blocks, so the wait ends about 300 ms later
        // instead of when the speech finishes.
        QTimer::singleShot(300, [this] { guide_.stopCharacter(); });
        guide_.waitForWizard();
        ++waits;
        return guide::WaitEnd::Finished;
    }
    void newGame() override {
        // Recorded before speaking, to show the guide still counts the tour as running while the
        // table tries to speak.
        runningAtNewGame = guide_.tourRunning();
        guide_.showMessage("Good Luck!", "Greet");
        // Throwing after the message lets a test check that a fault ends the tour and gives the
        // table back.
        if (failAtNewGame) {
            throw std::runtime_error("the shoe is gone");
        }
    }
    void openWindow(guide::TourWindow) override { ++windows; }
    void chooseStrategyFile() override {}
    void closeWindow(guide::TourWindow) override {}

    bool failAtNewGame = false;
    bool runningAtNewGame = false;
    // Counters read after runTour: one per character wait and one per window the tour opens.
    int waits = 0;
    int windows = 0;

private:
    Guide& guide_;
};

TEST_F(GuideTest, DuringATourTheTableSaysNothingEvenInTheMessageWindow) {
    rules.selections.agent = 0; // messages to the window; the tours still use Merlin
    rules.selections.agentEnabled = false;
    ASSERT_TRUE(guide.loadWizard(0));
    SilencedTableHost host(guide);
    // Messages are turned off for Merlin, yet the tour runs with him. The table's greeting during
    // the tour must open no message window.
    guide.runTour(guide::Tour::GettingStarted, host);
    EXPECT_TRUE(host.runningAtNewGame);
    EXPECT_EQ(host.waits, 1);
    EXPECT_TRUE(prompts.dialogs.isEmpty()) << "no message window during the tour";
    EXPECT_FALSE(guide.tourRunning());
    // The last sentences go on after the tour has given the table back.
    EXPECT_TRUE(guide.character()->visible());
    // Stopped here so the remaining speech does not run into the next showMessage.
    guide.stopCharacter();

    guide.showMessage("Good Luck!", "Greet");
    // With the tour over and messages still off for Merlin, the same greeting opens the message
    // window again.
    EXPECT_EQ(prompts.dialogs.size(), 1) << "the table speaks again after the tour";
}

TEST_F(GuideTest, AFaultEndsTheTourAndGivesTheTableBack) {
    // The recorder collects the fault tags reported while it exists; the tour's fault carries the
    // tag checked below.
    test::FaultRecorder faults;
    ASSERT_TRUE(guide.loadWizard(1));
    SilencedTableHost host(guide);
    host.failAtNewGame = true;
    guide.runTour(guide::Tour::GettingStarted, host);
    EXPECT_FALSE(guide.tourRunning());
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"frmMain.WizardTour_GettingStarted"});
    guide.stopCharacter();
}

TEST_F(GuideTest, TheStrategyTourGoesOnPastEachWait) {
    ASSERT_TRUE(guide.loadWizard(1));
    SilencedTableHost host(guide);
    guide.runTour(guide::Tour::BasicStrategy, host);
    // The BasicStrategy tour waits three times and opens one window, so each Finished wait lets it
    // continue to the next stop.
    EXPECT_EQ(host.waits, 3);
    EXPECT_EQ(host.windows, 1);
    EXPECT_FALSE(guide.tourRunning());
    guide.stopCharacter();
}

} // namespace
} // namespace brelvan::app
