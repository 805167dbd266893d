/*
 * Checks the status window, its deck status bar, the screen colours and the shadow label. Status
 * texts arrive through per-label setters. The deck bar turns a percent and a fraction into pixel
 * widths by rounding half to even. Screen colours are stored as one integer with red in the low
 * byte, and setScreenColor's target picks which group of labels takes the colour. colouredLabels
 * gathers every such label with its target number, so that one loop can check them all.
 */
#include "app/presentation/chip_area.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/screen_colour.h"
#include "app/presentation/shadow_label.h"
#include "app/presentation/status_window.h"

#include <QImage>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace brelvan::app {
namespace {

// Every coloured label starts yellow, and every shadow is this grey whatever colour is set.
const QColor Yellow(0xff, 0xff, 0x00);
const QColor Shadow(0x40, 0x40, 0x40);

TEST(StatusWindow, StartsWithItsDesignTexts) {
    StatusWindow status;
    EXPECT_EQ(status.statusLabel()->text(), "Start a New Game");
    EXPECT_EQ(status.trainingLabel()->text(), "OFF");
    EXPECT_EQ(status.playerLabel()->text(), "None");
    EXPECT_EQ(status.decksLabel()->text(), "1 Deck");
    std::vector<QString> captions;
    for (const ShadowLabel* caption : status.captions()) {
        captions.push_back(caption->text());
    }
    EXPECT_EQ(captions, (std::vector<QString>{
                            "Wins/Losses:", "Current Count:", "Balance:", "Training:", "Player:"}));
    // The shuffle-point split line starts hidden.
    EXPECT_FALSE(status.deckStatus()->splitLine()->isVisibleTo(&status));
}

TEST(StatusWindow, EachSetterShowsOnItsOwnLabel) {
    StatusWindow status;
    status.setStatus("Playing...");
    status.setWins("3 - 1 - 0");
    status.setCount("-2");
    status.setBalance(-25);
    status.setTrainingMode("Basic/Counting");
    status.setGambler("Ann");
    status.setDecks("6 Decks");
    const std::vector<std::pair<const ShadowLabel*, QString>> shown = {
        {status.statusLabel(), "Playing..."},
        {status.winsLabel(), "3 - 1 - 0"},
        {status.countLabel(), "-2"},
        {status.balanceLabel(), "-25"},
        {status.trainingLabel(), "Basic/Counting"},
        {status.playerLabel(), "Ann"},
        {status.decksLabel(), "6 Decks"},
    };
    for (const auto& [label, text] : shown) {
        EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
    }
}

TEST(StatusWindow, BalanceIsPlainDecimal) {
    StatusWindow status;
    for (const auto& [amount, text] :
         std::vector<std::pair<int, QString>>{{0, "0"}, {1234567, "1234567"}, {-5, "-5"}}) {
        status.setBalance(amount);
        EXPECT_EQ(status.balanceLabel()->text(), text);
    }
}

// The name is cut to its first 20 characters, counted as QString characters, and an empty name
// stays empty. The accented case shows the cut does not count encoded bytes.
TEST(StatusWindow, PlayerNameIsCutToTwentyCharacters) {
    StatusWindow status;
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {"Ann", "Ann"},
        {"Twenty Characters Ok", "Twenty Characters Ok"},
        {"Twenty-one characters", "Twenty-one character"},
        {"Zoë Ångström-Nakamura the Third", "Zoë Ångström-Nakamur"}, // characters, not bytes
    };
    for (const auto& [name, shown] : cases) {
        status.setGambler(name);
        EXPECT_EQ(status.playerLabel()->text(), shown) << name.toStdString();
    }
}

// Fill = 105 x percent / 100, rounded half to even and clamped to 0..105. For example, 30 gives
// 31.5, rounded to 32; 70 gives 73.5, rounded to 74; 99 gives 103.95, rounded to 104; 150 is
// capped at 105; -5 gives 0.
TEST(DeckStatusBar, FillsInnerWidthTimesPercentRoundedHalfToEvenAndCapped) {
    ASSERT_EQ(DeckStatusBar::InnerWidth, 105);
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},   {1, 1},   {10, 10},                          // 10.5 goes down to even
        {30, 32},                                              // 31.5 goes up to even
        {50, 52}, {70, 74}, {99, 104}, {100, 105}, {150, 105}, // never past the bar
        {-5, 0},
    };
    for (const auto& [percent, width] : cases) {
        DeckStatusBar bar;
        bar.drawPercentBar(percent);
        EXPECT_EQ(bar.fillWidth(), width) << percent << "%";
    }
}

TEST(DeckStatusBar, PaintsTheFillExactlyThatWide) {
    for (const int percent : {10, 30, 50, 100}) {
        DeckStatusBar bar;
        bar.drawPercentBar(percent);
        const QImage shown = bar.grab().toImage();
        // The fill starts after the Border, so its last pixel is Border + fill - 1. The next pixel
        // must not be fill blue unless the bar is full.
        const int lastFilled = DeckStatusBar::Border + bar.fillWidth() - 1;
        // The top inner row: clear of the percentage printed in the middle.
        const int row = DeckStatusBar::Border;
        EXPECT_EQ(shown.pixelColor(lastFilled, row), QColor(0, 0, 0xc0)) << percent;
        if (bar.fillWidth() < DeckStatusBar::InnerWidth) {
            EXPECT_NE(shown.pixelColor(lastFilled + 1, row), QColor(0, 0, 0xc0)) << percent;
        }
    }
}

// markerX = 109 x fraction, rounded half to even. For example, 1/8 gives 13.625, rounded to 14.
// The split line is moved to the same x.
TEST(DeckStatusBar, MarkerLiesAtBarWidthTimesFractionRoundedHalfToEven) {
    ASSERT_EQ(DeckStatusBar::BarWidth, 109);
    const std::vector<std::pair<double, int>> cases = {
        {0.0, 0},       {1.0 / 8, 14}, // 13.625
        {1.0 / 6, 18},                 // 18.17
        {1.0 / 4, 27},                 // 27.25
        {1.0 / 3, 36},                 // 36.33
        {0.5, 54},                     // 54.5 goes down to even
        {2.5 / 109, 2},                // 2.5 goes down to even
        {3.5 / 109, 4},                // 3.5 goes up to even
    };
    for (const auto& [fraction, x] : cases) {
        DeckStatusBar bar;
        bar.setShufflePointMarker(fraction);
        EXPECT_EQ(bar.markerX(), x) << fraction;
        EXPECT_EQ(bar.splitLine()->x(), x) << fraction;
    }
}

// A fraction of 1.0 reports x 109, but the line itself must end no further right than pixel 108,
// inside the bar.
TEST(DeckStatusBar, MarkerAtTheEndStaysInsideTheBar) {
    DeckStatusBar bar;
    bar.setShufflePointMarker(1.0);
    EXPECT_EQ(bar.markerX(), 109);
    EXPECT_LE(bar.splitLine()->geometry().right(), DeckStatusBar::BarWidth - 1);
}

TEST(DeckStatusBar, MarkerShowsOnlyWhenAsked) {
    DeckStatusBar bar;
    // Setting a position does not show the marker; only setShufflePointMarkerVisible does.
    bar.setShufflePointMarker(0.5);
    EXPECT_FALSE(bar.splitLine()->isVisibleTo(&bar));
    bar.setShufflePointMarkerVisible(true);
    EXPECT_TRUE(bar.splitLine()->isVisibleTo(&bar));
    bar.setShufflePointMarkerVisible(false);
    EXPECT_FALSE(bar.splitLine()->isVisibleTo(&bar));
}

// Every label a screen colour can reach, by the target that colours it.
std::vector<std::pair<const ShadowLabel*, int>> colouredLabels(const FeltWidget& felt) {
    const StatusWindow& status = *felt.status();
    std::vector<std::pair<const ShadowLabel*, int>> labels = {
        {status.statusLabel(), 0},
        {status.winsLabel(), 0},
        {status.countLabel(), 0},
        {status.balanceLabel(), 0},
        {status.trainingLabel(), 0},
        {status.playerLabel(), 0},
        {status.decksLabel(), 0},
        {felt.chipArea()->currentBetLabel(), 1},
        {felt.chipArea()->handTotalLabel(), 2},
    };
    for (const ShadowLabel* caption : status.captions()) {
        labels.emplace_back(caption, 0);
    }
    return labels;
}

TEST(ScreenColours, AllStartYellow) {
    FeltWidget felt;
    for (const auto& [label, target] : colouredLabels(felt)) {
        EXPECT_EQ(label->colour(), Yellow) << label->objectName().toStdString();
    }
    // 65535 is yellow in the stored form: red 0xFF and green 0xFF, with blue 0.
    EXPECT_EQ(felt.statusColour(), 65535);
}

TEST(ScreenColours, EachTargetColoursItsLabelsOnlyAndNeverAShadow) {
    const std::int32_t red = 0x0000ff; // blue * 65536 + green * 256 + red
    // Target 3 and -1 reach none of these labels, so all of them stay yellow. Shadows never change
    // colour or turn off for any target.
    for (const int target : {0, 1, 2, 3, -1}) {
        FeltWidget felt;
        felt.setScreenColor(red, target);
        for (const auto& [label, coloured] : colouredLabels(felt)) {
            const QColor expected = coloured == target ? QColor(0xff, 0, 0) : Yellow;
            EXPECT_EQ(label->colour(), expected)
                << "target " << target << ": " << label->objectName().toStdString();
            EXPECT_EQ(label->shadowColour(), Shadow) << label->objectName().toStdString();
            EXPECT_TRUE(label->shadowed()) << label->objectName().toStdString();
        }
    }
}

// statusColour reads back the player label, so only target 0 changes it. Setting the bet label's
// colour leaves it at yellow.
TEST(ScreenColours, StatusColourReadsBackThePlayerLabel) {
    FeltWidget felt;
    for (const std::int32_t colour : {0, 0x123456, 0xc0c0c0, 65535}) {
        felt.setScreenColor(colour, 0);
        EXPECT_EQ(felt.statusColour(), colour);
    }
    felt.setScreenColor(0x0000ff, 1);
    EXPECT_EQ(felt.statusColour(), 65535) << "the bet label's colour is not the status colour";
}

TEST(ScreenColours, ConvertBetweenTheStoredIntAndColours) {
    const std::vector<std::pair<std::int32_t, QColor>> cases = {
        {0, QColor(0, 0, 0)},
        {0x0000ff, QColor(0xff, 0, 0)},
        {0x00ff00, QColor(0, 0xff, 0)},
        {0xff0000, QColor(0, 0, 0xff)},
        {0x804020, QColor(0x20, 0x40, 0x80)},
    };
    for (const auto& [stored, colour] : cases) {
        EXPECT_EQ(colourFromScreenColour(stored), colour) << stored;
        EXPECT_EQ(screenColourOf(colour), stored) << stored;
    }
}

TEST(ShadowLabel, PrintsTheShadowOnePixelRightAndDown) {
    ShadowLabel label("I");
    label.setColour(QColor(0xff, 0xff, 0x00));
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    font.setBold(true);
    // Exact pixel checks need a fixed font and bold strokes wide enough to show an edge.
    font.setStyleStrategy(QFont::NoAntialias); // whole pixels, so colours compare exactly
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(20, 26);
    const QImage shown = label.grab().toImage();
    // A pixel of the letter has the shadow one pixel right and down of the letter's right edge.
    int found = 0;
    for (int y = 0; y + 1 < shown.height(); ++y) {
        for (int x = 0; x + 1 < shown.width(); ++x) {
            // Counts letter pixels whose right neighbour is not yellow and whose down-right
            // neighbour is shadow grey. More than 5 of them show a one-pixel shadow along the
            // letter's right edge.
            if (shown.pixelColor(x, y) == QColor(0xff, 0xff, 0x00) &&
                shown.pixelColor(x + 1, y) != QColor(0xff, 0xff, 0x00) &&
                shown.pixelColor(x + 1, y + 1) == Shadow) {
                ++found;
            }
        }
    }
    EXPECT_GT(found, 5);
}

} // namespace
} // namespace brelvan::app
