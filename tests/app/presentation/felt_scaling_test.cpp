/*
 * Checks the felt when it is shown larger than its layout. Layers move and grow by the table
 * scale, clicks map back to layout coordinates, cards are drawn at the scaled size, and the area
 * beside the enlarged table is plain felt. Size gives two felt sizes together with the percent the
 * felt is expected to pick for each. showAt must run before anything reads the scale, and imageOf
 * brings every grabbed picture to one pixel format so colours compare directly.
 */
#include "app/presentation/felt_widget.h"

#include "app/cards/card_library.h"
#include "app/cards/card_renderer.h"
#include "app/presentation/action_panel.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/status_window.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace brelvan::app {
namespace {

// The grabbed felt and the card picture are converted to the same format, so equal pixels compare
// equal.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A felt half as large again as the table's layout, and one as a maximised window on a
// 1920 x 1080 screen gives it.
struct Size {
    int width;
    int height;
    int percent;
};
constexpr Size HalfAsLargeAgain{956, 656, 150};
constexpr Size Maximised{1920, 1056, 241};

// Shown, so that the felt takes its size at once.
void showAt(FeltWidget& felt, const Size& size) {
    // Resizing before show means the first layout already uses the target size.
    felt.resize(size.width, size.height);
    felt.show();
}

// Maps a layout point to felt pixels: the point is scaled by the factor, then the table's offset
// is added.
QPoint centreOf(const QRectF& layout, const layout::TableScale& scale) {
    return (layout.center() * scale.factor()).toPoint() + toQPoint(scale.offset);
}

// Each layer's top-left corner must land at offset + layout corner x factor, within a pixel. At
// 150% the chip area's (356, 279) becomes offset + (534, 418.5). Widths may differ by 1.5 for
// rounding.
TEST(FeltScaling, EveryLayerKeepsItsPlaceOnTheEnlargedTable) {
    for (const Size size : {HalfAsLargeAgain, Maximised}) {
        FeltWidget felt;
        showAt(felt, size);
        ASSERT_EQ(felt.tableScale().percent, size.percent);
        const double factor = size.percent / 100.0;
        const QPointF offset(toQPoint(felt.tableScale().offset));
        const std::pair<QWidget*, QRect> layers[] = {
            {felt.status(), QRect(419, 0, 229, 148)},
            {felt.chipArea(), QRect(356, 279, 277, 261)},
            {felt.actionPanel(), QRect(0, 324, 190, 123)},
        };
        for (const auto& [layer, layout] : layers) {
            const QPointF expected = offset + QPointF(layout.topLeft()) * factor;
            EXPECT_LE(std::abs(layer->x() - expected.x()), 1) << layer->objectName().toStdString();
            EXPECT_LE(std::abs(layer->y() - expected.y()), 1) << layer->objectName().toStdString();
            EXPECT_NEAR(layer->width(), layout.width() * factor, 1.5);
        }
        // The status window's labels and bar grow with it.
        EXPECT_NEAR(felt.status()->deckStatus()->width(), 109 * factor, 1.5);
    }
}

// A click on the felt is placed with the offset, but clicks on the action panel and chip area use
// the factor alone, because those widgets take positions in their own coordinates. Each widget
// must report a point back in layout terms.
TEST(FeltScaling, ClicksAtTheScaledPositionsReportTheLayoutsPositions) {
    for (const Size size : {HalfAsLargeAgain, Maximised}) {
        FeltWidget felt;
        showAt(felt, size);
        const layout::TableScale& scale = felt.tableScale();

        QSignalSpy feltClicks(&felt, &FeltWidget::mouseReleased);
        QTest::mouseClick(&felt, Qt::LeftButton, {}, centreOf(toQRect(layout::BettingSpot), scale));
        ASSERT_EQ(feltClicks.size(), 1);
        const QPoint onSpot = feltClicks[0][0].toPoint();
        EXPECT_TRUE(layout::BettingSpot.contains(onSpot.x(), onSpot.y())) << size.percent;

        ActionPanel& panel = *felt.actionPanel();
        QSignalSpy panelClicks(&panel, &ActionPanel::mouseReleased);
        const QRect stand = ActionPanel::ButtonRects[1];
        QTest::mouseClick(&panel, Qt::LeftButton, {},
                          (QPointF(stand.center()) * scale.factor()).toPoint());
        ASSERT_EQ(panelClicks.size(), 1);
        EXPECT_TRUE(stand.contains(panelClicks[0][0].toPoint())) << size.percent;

        ChipArea& area = *felt.chipArea();
        QSignalSpy rackClicks(&area, &ChipArea::mouseReleased);
        const QPoint stack(layout::RackStacks[4].base.x + 10, layout::RackStacks[4].base.y + 10);
        QTest::mouseClick(&area, Qt::LeftButton, {}, (QPointF(stack) * scale.factor()).toPoint());
        ASSERT_EQ(rackClicks.size(), 1);
        const QPoint onRack = rackClicks[0][0].toPoint();
        // Scaling there and back may round each axis, so 2 pixels in total are allowed.
        EXPECT_LE((onRack - stack).manhattanLength(), 2) << size.percent;
    }
}

// The card is drawn for the pixels it covers: its picture lands on the felt pixel for pixel,
// never stretched from a smaller one.
TEST(FeltScaling, CardsAreDrawnAtTheScaledSizeNotStretched) {
    FeltWidget felt;
    showAt(felt, HalfAsLargeAgain);
    CardLibrary cards;
    cards.initializeDeck(&felt);
    cards.drawCard(felt, 13, 20, 170);
    const QImage shown = imageOf(felt.grab());
    const QImage card = imageOf(cards.renderer()->facePixmap(13, 1.5));
    ASSERT_EQ(card.size(), QSize(107, 144));
    int differing = 0;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QColor picture = card.pixelColor(x, y);
            // Only fully opaque pixels are compared, since pixels that are partly transparent
            // blend with the felt under them.
            if (picture.alpha() == 255 && shown.pixelColor(30 + x, 255 + y) != picture) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// At 241% the table is 637 x 2.41 ≈ 1535 wide, which leaves (1920 - 1535) / 2 ≈ 192 pixels on each
// side. A pixel 20 from the left edge is therefore plain felt, where green clearly outweighs red
// and blue.
TEST(FeltScaling, TheFeltBesideTheEnlargedTableIsBareFelt) {
    FeltWidget felt;
    showAt(felt, Maximised);
    const QImage shown = imageOf(felt.grab());
    const QColor beside = shown.pixelColor(20, Maximised.height / 2);
    EXPECT_GT(beside.green(), beside.red() + 20) << beside.name().toStdString();
    EXPECT_GT(beside.green(), beside.blue() + 10) << beside.name().toStdString();
    // The table's own edge lies where the scale puts it.
    EXPECT_EQ(felt.tableArea(), QRect(192, 1, 1535, 1053));
}

} // namespace
} // namespace brelvan::app
