/*
 * Tests the stake calculator's help image, which hands a help talk to the guide. A click, or Space
 * on the focused image, puts Merlin on the dialog to speak. Esc or closing the dialog ends the
 * talk, and while the guide is already busy the image does nothing. Because the click blocks until
 * the help ends, each test first sets a polling check with whenSaying and then clicks.
 */
#include "app/guide/help_image.h"

#include "app/guide/guide.h"
#include "app/guide/guide_character.h"
#include "app/players/stake_calculator_dialog.h"
#include "core/guide/placement.h"
#include "guide_fixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// whenSaying compares balloon text exactly, so the two trailing spaces are part of the expected
// first sentence.
const QString FirstSentence =
    QStringLiteral("Want to know how much money to take on that weekend trip to Vegas?  ");

// The stake calculator with its help image, the guide and Merlin.
class HelpImageTest : public GuideFixture {
protected:
    HelpImageTest() {
        // Merlin is loaded first, and the dialog is moved to a known place and shown before its
        // image is looked up by object name.
        EXPECT_TRUE(guide.loadWizard(1));
        dialog.move(420, 260);
        dialog.show();
        image = dialog.findChild<HelpImage*>(QStringLiteral("imgHelp"));
    }

    GuideCharacter& merlin() { return *guide.character(); }

    // Runs `check` once the balloon first shows `text`, every 50 ms until then.
    void whenSaying(const QString& text, std::function<void()> check) {
        // The poll is parented to the dialog, so it goes with it. deleteLater inside the slot
        // avoids destroying the timer during its own timeout.
        auto* poll = new QTimer(&dialog);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, text, check] {
            if (merlin().balloon().isVisible() && merlin().balloon().text() == text) {
                poll->deleteLater();
                check();
            }
        });
        poll->start(50);
    }

    StakeCalculatorDialog dialog{prompts, guide, helpFrom(guide)};
    HelpImage* image = nullptr;
};

TEST_F(HelpImageTest, AClickPutsTheGuideOnTheWindowToExplainItAndEscSendsItAway) {
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->toolTip().isEmpty());
    EXPECT_EQ(image->focusPolicy(), Qt::StrongFocus) << "Tab reaches it";

    const QRect frame = dialog.frameGeometry();
    // The expected spot is computed with guide::onDialog for a centred placement, from the
    // dialog's frame geometry and Merlin's size.
    const guide::ScreenPoint expected =
        guide::onDialog({frame.left(), frame.top(), frame.width(), frame.height()},
                        guide::HelpPlacement::Centred, merlin().width(), merlin().height());
    bool busy = false;
    QPoint standing;
    whenSaying(FirstSentence, [&] {
        busy = guide.busy();
        standing = merlin().window().pos();
        // Esc goes to whatever has the keyboard in the window, which would close the window.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(image, Qt::LeftButton);

    EXPECT_TRUE(busy);
    EXPECT_EQ(standing, QPoint(expected.x, expected.y));
    // The 6000 ms bound shows the help ended after its first sentence and did not run to its end.
    EXPECT_LT(clock.elapsed(), 6000) << "Esc ended the help after its first sentence";
    EXPECT_FALSE(guide.busy());
    EXPECT_FALSE(merlin().window().isVisible());
    EXPECT_TRUE(dialog.isVisible()) << "Esc stopped the guide, not the window";
}

TEST_F(HelpImageTest, ClosingTheWindowSendsTheGuideAwayWithIt) {
    // Closing the dialog mid-sentence must end the blocking click and send Merlin away with it.
    whenSaying(FirstSentence, [&] { dialog.close(); });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(image, Qt::LeftButton);

    EXPECT_LT(clock.elapsed(), 6000) << "the help ended with its window";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(guide.busy());
    EXPECT_FALSE(merlin().window().isVisible());
}

TEST_F(HelpImageTest, SpaceOnTheFocusedImageGivesTheHelpToo) {
    bool spoke = false;
    whenSaying(FirstSentence, [&] {
        spoke = true;
        guide.stopCharacter();
    });
    // Space reaches the image only while it holds the keyboard focus, so it is focused first.
    image->setFocus();
    QTest::keyClick(image, Qt::Key_Space);
    EXPECT_TRUE(spoke);
}

TEST_F(HelpImageTest, WhileTheGuideIsBusyTheImageDoesNothing) {
    bool stillBeside = false;
    // Fires 1.5 s into the blocking greeting. A click then must neither move Merlin nor queue a
    // help behind the message.
    QTimer::singleShot(1500, &dialog, [&] {
        ASSERT_TRUE(guide.busy());
        const QPoint before = merlin().window().pos();
        QTest::mouseClick(image, Qt::LeftButton);
        stillBeside = merlin().window().pos() == before;
    });
    guide.showMessage("Good Luck Ann.", "Greet");
    EXPECT_TRUE(stillBeside);
    EXPECT_FALSE(guide.busy());
    EXPECT_FALSE(merlin().visible()) << "no help was queued behind the message";
}

} // namespace
} // namespace brelvan::app
