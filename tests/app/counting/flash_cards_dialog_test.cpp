/*
 * Tests for FlashCardsDialog, the practice window that flips cards from its own shoe and keeps a
 * practice running count. The fixture sets counting mode with one deck and a balanced count, and
 * sets the table's running count to 17. The dialog must replace that count while open and give it
 * back on close. dealtCount works out the expected running count from the cards still in the shoe.
 * Timing tests read the flip interval that the speed, count-down and cards-per-flip choices
 * produce.
 */
#include "app/counting/flash_cards_dialog.h"
#include "app/presentation/shadow_label.h"

#include "app/cards/card_library.h"
#include "app/cards/drawing_surface.h"
#include "fake_guide.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class FlashCardsDialogTest : public ::testing::Test {
protected:
    FlashCardsDialogTest() {
        // Values are indexed by card value 1 to 10, and index 0 is unused. With these values the
        // cards of one deck sum to 0, as the empty-shoe test checks.
        rules.selections.countingMode = true;
        rules.options.decks = 1;
        rules.selections.countingSystemFile = "/p/Data/Hi-Lo.KVC";
        count.startCount = -3;
        count.values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        count.runningCount = 17; // the table's count
    }

    std::unique_ptr<FlashCardsDialog> open() {
        auto dialog =
            std::make_unique<FlashCardsDialog>(FlashCardsDialog::Parts{rules, count, cards, guide});
        QObject::connect(dialog.get(), &FlashCardsDialog::tableCountRestored,
                         [this] { ++restored; });
        return dialog;
    }

    // The keys reach a window that shows and is active.
    static void activate(FlashCardsDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The count of the practice shoe's dealt cards, from the start count.
    int dealtCount(const FlashCardsDialog& dialog) const {
        int total = 0;
        for (const Card& card : dialog.practiceShoe()) {
            total += count.valueOf(card.value);
        }
        return count.startCount - total; // a whole deck of Hi-Lo counts 0
    }

    settings::Settings rules;
    CountState count;
    CardLibrary cards;
    FakeGuide guide;
    int restored = 0;
};

TEST_F(FlashCardsDialogTest, OpensOnAFullShoeCountedFromTheStart) {
    auto dialog = open();
    EXPECT_EQ(dialog->practiceShoe().cardsRemaining(), 52);
    // Opening resets the running count to the start count -3, replacing the table's 17.
    EXPECT_EQ(count.runningCount, -3);
    EXPECT_EQ(dialog->runningCountLabel()->text(), ".");
    dialog->showCountButton()->click();
    EXPECT_EQ(dialog->runningCountLabel()->text(), "-3");
    // -3 divided by 1.25 decks is -2.4, which is shown as -2.
    EXPECT_EQ(dialog->trueCountLabel()->text(), "-2") << "-3 over 1.25 decks";
    EXPECT_EQ(dialog->showCountButton()->text(), "&Hide Count");
    dialog->showCountButton()->click();
    EXPECT_EQ(dialog->runningCountLabel()->text(), "");
}

TEST_F(FlashCardsDialogTest, FlipsTheChosenNumberAndCountsThem) {
    auto dialog = open();
    // Index 2 flips three cards at a time. S and F together deal them, leaving 49 in the shoe.
    dialog->cardsCombo()->setCurrentIndex(2);
    activate(*dialog);
    QTest::keyClick(dialog.get(), Qt::Key_S);
    QTest::keyClick(dialog.get(), Qt::Key_F);
    EXPECT_EQ(dialog->practiceShoe().cardsRemaining(), 49);
    EXPECT_EQ(dialog->flashSurface()->drawnCardCount(), 3);
    EXPECT_EQ(count.runningCount, dealtCount(*dialog));
    EXPECT_EQ(dialog->runningCountLabel()->text(), QString::number(count.runningCount));
}

TEST_F(FlashCardsDialogTest, AnEmptyShoeStartsAgainFromTheStartCount) {
    auto dialog = open();
    // Index 3 flips four cards, so 13 flips use all 52. The next flip refills the shoe and deals
    // four, leaving 48.
    dialog->cardsCombo()->setCurrentIndex(3);
    for (int flip = 0; flip < 13; ++flip) {
        dialog->flip();
    }
    EXPECT_EQ(dialog->practiceShoe().cardsRemaining(), 0);
    EXPECT_EQ(count.runningCount, -3) << "a whole deck of a balanced count";
    dialog->flip();
    EXPECT_EQ(dialog->practiceShoe().cardsRemaining(), 48);
    EXPECT_EQ(count.runningCount, dealtCount(*dialog));
}

TEST_F(FlashCardsDialogTest, TheSpeedAndTheCountDownSetTheTimer) {
    auto dialog = open();
    EXPECT_EQ(dialog->flipInterval(), 1000);
    activate(*dialog);
    QTest::keyClick(dialog.get(), Qt::Key_P);
    EXPECT_TRUE(dialog->autoFlipping());
    EXPECT_EQ(dialog->pauseButton()->text(), "&Pause");
    dialog->speedCombo()->setCurrentIndex(0);
    // Changing the speed takes effect at once while auto flipping.
    EXPECT_EQ(dialog->flipInterval(), 500) << "at once, while flipping";
    dialog->countDownCombo()->setCurrentText("10");
    // A count-down of 10 seconds over 52 single-card flips gives 10000/52, about 192 ms. While it
    // is set, the speed choice is disabled.
    EXPECT_EQ(dialog->flipInterval(), 192);
    EXPECT_FALSE(dialog->speedCombo()->isEnabled());
    dialog->cardsCombo()->setCurrentIndex(1);
    dialog->countDownCombo()->setCurrentText("30");
    // Two cards per flip makes 26 flips, and 30000/26 is about 1154 ms.
    EXPECT_EQ(dialog->flipInterval(), 1154);
    dialog->countDownCombo()->setCurrentText("N/A");
    EXPECT_TRUE(dialog->speedCombo()->isEnabled());
    dialog->pauseButton()->click();
    EXPECT_FALSE(dialog->autoFlipping());
    EXPECT_EQ(dialog->pauseButton()->text(), "&Auto Flip");
}

// Closing, even after a flip, puts the table's 17 back and emits tableCountRestored exactly once.
TEST_F(FlashCardsDialogTest, ClosingGivesTheTableItsCountBack) {
    auto dialog = open();
    dialog->flip();
    dialog->reject();
    EXPECT_EQ(count.runningCount, 17);
    EXPECT_EQ(restored, 1) << "the table is told once its count is back";
}

} // namespace
} // namespace brelvan::app
