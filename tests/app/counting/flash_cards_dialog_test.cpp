#include "app/counting/flash_cards_dialog.h"
#include "app/presentation/shadow_label.h"

#include "app/cards/card_library.h"
#include "app/cards/drawing_surface.h"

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
        rules.selections.countingMode = true;
        rules.options.decks = 1;
        rules.selections.countingSystemFile = "/p/Data/Hi-Lo.KVC";
        count.StartCount = -3;
        count.values = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        count.RunningCount = 17; // the table's count
    }

    std::unique_ptr<FlashCardsDialog> open() {
        return std::make_unique<FlashCardsDialog>(FlashCardsDialog::Parts{
            rules, count, cards, [this] { return gameActive; }, [this] { ++refreshes; }});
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
            total += count.valueOf(card.Value);
        }
        return count.StartCount - total; // a whole deck of Hi-Lo counts 0
    }

    settings::Settings rules;
    CountState count;
    CardLibrary cards;
    bool gameActive = true;
    int refreshes = 0;
};

TEST_F(FlashCardsDialogTest, OpensOnAFullShoeCountedFromTheStart) {
    auto dialog = open();
    EXPECT_EQ(dialog->practiceShoe().CardsRemaining(), 52);
    EXPECT_EQ(count.RunningCount, -3);
    EXPECT_EQ(dialog->lblRunningCount()->text(), ".");
    dialog->cmdShowCount()->click();
    EXPECT_EQ(dialog->lblRunningCount()->text(), "-3");
    EXPECT_EQ(dialog->lblTrueCount()->text(), "-2") << "-3 over 1.25 decks";
    EXPECT_EQ(dialog->cmdShowCount()->text(), "&Hide Count");
    dialog->cmdShowCount()->click();
    EXPECT_EQ(dialog->lblRunningCount()->text(), "");
}

TEST_F(FlashCardsDialogTest, FlipsTheChosenNumberAndCountsThem) {
    auto dialog = open();
    dialog->cboCards()->setCurrentIndex(2);
    activate(*dialog);
    QTest::keyClick(dialog.get(), Qt::Key_S);
    QTest::keyClick(dialog.get(), Qt::Key_F);
    EXPECT_EQ(dialog->practiceShoe().CardsRemaining(), 49);
    EXPECT_EQ(dialog->picFlash()->drawnCardCount(), 3);
    EXPECT_EQ(count.RunningCount, dealtCount(*dialog));
    EXPECT_EQ(dialog->lblRunningCount()->text(), QString::number(count.RunningCount));
}

TEST_F(FlashCardsDialogTest, AnEmptyShoeStartsAgainFromTheStartCount) {
    auto dialog = open();
    dialog->cboCards()->setCurrentIndex(3);
    for (int flip = 0; flip < 13; ++flip) {
        dialog->Flip();
    }
    EXPECT_EQ(dialog->practiceShoe().CardsRemaining(), 0);
    EXPECT_EQ(count.RunningCount, -3) << "a whole deck of a balanced count";
    dialog->Flip();
    EXPECT_EQ(dialog->practiceShoe().CardsRemaining(), 48);
    EXPECT_EQ(count.RunningCount, dealtCount(*dialog));
}

TEST_F(FlashCardsDialogTest, TheSpeedAndTheCountDownSetTheTimer) {
    auto dialog = open();
    EXPECT_EQ(dialog->flipInterval(), 1000);
    activate(*dialog);
    QTest::keyClick(dialog.get(), Qt::Key_P);
    EXPECT_TRUE(dialog->autoFlipping());
    EXPECT_EQ(dialog->cmdPause()->text(), "&Pause");
    dialog->cboSpeed()->setCurrentIndex(0);
    EXPECT_EQ(dialog->flipInterval(), 500) << "at once, while flipping";
    dialog->cboCountDown()->setCurrentText("10");
    EXPECT_EQ(dialog->flipInterval(), 192);
    EXPECT_FALSE(dialog->cboSpeed()->isEnabled());
    dialog->cboCards()->setCurrentIndex(1);
    dialog->cboCountDown()->setCurrentText("30");
    EXPECT_EQ(dialog->flipInterval(), 1154);
    dialog->cboCountDown()->setCurrentText("N/A");
    EXPECT_TRUE(dialog->cboSpeed()->isEnabled());
    dialog->cmdPause()->click();
    EXPECT_FALSE(dialog->autoFlipping());
    EXPECT_EQ(dialog->cmdPause()->text(), "&Auto Flip");
}

TEST_F(FlashCardsDialogTest, ClosingGivesTheTableItsCountBack) {
    auto dialog = open();
    dialog->Flip();
    dialog->reject();
    EXPECT_EQ(count.RunningCount, 17);
    EXPECT_EQ(refreshes, 1);

    gameActive = false;
    auto beforeAGame = open();
    beforeAGame->reject();
    EXPECT_EQ(count.RunningCount, 17);
    EXPECT_EQ(refreshes, 1) << "no game, no count line to refresh";
}

} // namespace
} // namespace brelvan::app
