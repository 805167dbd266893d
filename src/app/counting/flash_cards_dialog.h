#pragma once

#include "app/guide/help_image.h"
#include "core/counting/count_state.h"
#include "core/counting/table_count.h"
#include "core/guide/guide_state.h"
#include "core/model/random_source.h"
#include "core/model/shoe.h"
#include "core/model/shoe_view.h"
#include "core/settings/settings.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;
class QTimer;

namespace brelvan::app {

class CardLibrary;
class DeckStatusBar;
class DrawingSurface;
class ShadowLabel;

// Counting practice away from the table: a shoe of its own flips 1 to 4 cards at a time, by
// hand or by a timer, while the player counts; the count can be shown to check. The table's
// count is as it was once the window closes.
class FlashCardsDialog : public QDialog, private ShoeView, private counting::CountDisplay {
    Q_OBJECT
public:
    struct Parts {
        const settings::Settings& rules;
        CountState& count;
        CardLibrary& cards;
        // While the guide speaks the buttons and keys do nothing.
        const guide::GuideState& guide;
        // The guide's help on this window; none: the help image does nothing.
        HelpRequest help = {};
    };

    explicit FlashCardsDialog(Parts parts, QWidget* parent = nullptr);
    ~FlashCardsDialog() override;

    void flip();
    void toggleAutoFlip();
    void toggleShowCount();

    const Shoe& practiceShoe() const { return shoe_; }
    int flipInterval() const;
    bool autoFlipping() const;

    QComboBox* cardsCombo() const { return cardsList_; }
    QComboBox* speedCombo() const { return speedList_; }
    QComboBox* countDownCombo() const { return countDownList_; }
    QPushButton* flipButton() const { return flip_; }
    QPushButton* pauseButton() const { return pause_; }
    QPushButton* showCountButton() const { return showCount_; }
    ShadowLabel* runningCountLabel() const { return runningCount_; }
    ShadowLabel* trueCountLabel() const { return trueCount_; }
    DrawingSurface* flashSurface() const { return surface_; }

    void done(int result) override;

signals:
    // The window closed and the table's count is as it was: its count line may show it again.
    void tableCountRestored();

private:
    // The practice shoe's cards are drawn on this window's own surface and counted.
    void showFlashCard(const Card& card, int x, int y);
    void shuffled() override;
    void drawPercentBar(int percent) override;
    // The table's count line stays as it is while the practice count moves.
    void updateCurrentCount(std::optional<std::int32_t> = std::nullopt) override {}

    void showCounts();
    void applyInterval(int milliseconds);
    void chooseCards();
    void chooseCountDown();

    Parts parts_;
    std::int32_t tableRunningCount_;
    StandardRandom random_;
    Shoe shoe_;
    counting::TableCount practiceCount_;
    int cardsPerFlip_ = 1;
    bool countShown_ = false;
    bool countDown_ = false;
    QComboBox* cardsList_;
    QComboBox* speedList_;
    QComboBox* countDownList_;
    QPushButton* flip_;
    QPushButton* pause_;
    QPushButton* showCount_;
    QPushButton* close_;
    ShadowLabel* runningCount_;
    ShadowLabel* trueCount_;
    DrawingSurface* surface_;
    DeckStatusBar* deckStatus_;
    QTimer* timer_;
};

} // namespace brelvan::app
