/*
 * Tests for DrawingSurface, the widget that keeps an ordered record of drawn cards and drawing
 * operations and paints them. TestSurface overrides the background and overlay hooks with solid
 * colours and remembers the region each paint covered. The pixel checks can then tell felt,
 * drawing, overlay and cards in flight apart. One test traces the paint order: background,
 * recorded drawing, overlay, then cards in flight. Another checks that each change repaints only
 * the area it covers.
 */
#include "app/cards/card_numbers.h"
#include "app/cards/card_renderer.h"
#include "app/cards/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace brelvan::app {
namespace {

// Felt and overlay use distinct colours, so a sampled pixel shows which layer is on top.
const QColor Felt(0, 0x80, 0);
const QColor OverlayColour(0, 0, 0xff);

// A surface with a known background and overlay that remembers what each paint covered.
class TestSurface : public DrawingSurface {
public:
    TestSurface() { resize(300, 200); }

    // lastPainted holds the region of the most recent paint event. overlayOn switches the overlay
    // band.
    QRegion lastPainted;
    bool overlayOn = false;

protected:
    // The region is stored before the base class paints, so it matches what Qt asked to repaint.
    void paintEvent(QPaintEvent* event) override {
        lastPainted = event->region();
        DrawingSurface::paintEvent(event);
    }
    void paintBackground(QPainter& painter) override { painter.fillRect(rect(), Felt); }
    // When on, the overlay is a 20-pixel band across the top, over any drawing there.
    void paintOverlay(QPainter& painter) override {
        if (overlayOn) {
            painter.fillRect(QRect(0, 0, 300, 20), OverlayColour);
        }
    }
};

// Turns a region into text, one "(x,y wxh)" per rectangle in the region's own order, so a mismatch
// prints readably. For example, QRegion(1,2,3,4) gives "(1,2 3x4)".
std::string describe(const QRegion& region) {
    std::string text;
    for (const QRect& rect : region) {
        text += QStringLiteral("(%1,%2 %3x%4)")
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height())
                    .toStdString();
    }
    return text;
}

// Grabs the whole widget each time, so every sample comes from a fresh paint.
QColor pixelAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

// drawPixmap adds an operation but not a card, so there are 2 cards out of 3 operations.
// clearDrawing empties both lists, and a repaint then shows only felt.
TEST(CardDrawingSurface, KeepsCardsInTheOrderDrawnAndClearsThem) {
    TestSurface surface;
    surface.drawCardImage(1, true, 2, {10, 10});
    surface.drawCardImage(0, false, 3, {100, 10});
    surface.drawPixmap({0, 0}, QPixmap(5, 5));
    EXPECT_EQ(surface.drawnCardCount(), 2);
    EXPECT_EQ(surface.operationCount(), 3);
    const std::vector<DrawnCard> expected = {{1, true, 2, {10, 10}}, {0, false, 3, {100, 10}}};
    EXPECT_EQ(surface.drawnCards(), expected);

    surface.clearDrawing();
    EXPECT_EQ(surface.drawnCardCount(), 0);
    EXPECT_EQ(surface.operationCount(), 0);
    EXPECT_EQ(pixelAt(surface, {40, 60}), Felt);
}

// Drawing at a card's exact position drops the earlier record and appends the new one. The 8 at
// (30,10) stays, and the turned-over 7 moves to the end.
TEST(CardDrawingSurface, ACardDrawnOnAnotherInTheSamePlaceReplacesIt) {
    TestSurface surface;
    surface.drawCardImage(7, false, 1, {10, 10});
    surface.drawCardImage(8, true, 1, {30, 10});
    surface.drawCardImage(7, true, 1, {10, 10}); // turned over in place
    const std::vector<DrawnCard> expected = {{8, true, 1, {30, 10}}, {7, true, 1, {10, 10}}};
    EXPECT_EQ(surface.drawnCards(), expected);
}

// Numbers 0 and 53 face up are dropped, as is back 0 or 7. Number 0 face down with a valid back is
// recorded, as seen in the first test.
TEST(CardDrawingSurface, IgnoresCardsThatDoNotExist) {
    TestSurface surface;
    surface.drawCardImage(0, true, 1, {0, 0});
    surface.drawCardImage(53, true, 1, {0, 0});
    surface.drawCardImage(5, false, 0, {0, 0});
    surface.drawCardImage(5, false, 7, {0, 0});
    EXPECT_EQ(surface.drawnCardCount(), 0);
}

// Compares only the inset interior, converted to RGB32 so that alpha storage does not matter. The
// corner pixel must be felt because the card's corners are transparent.
TEST(CardDrawingSurface, PaintsTheRecordedCardPicture) {
    TestSurface surface;
    auto renderer = std::make_shared<CardRenderer>();
    surface.setCardRenderer(renderer);
    surface.drawCardImage(25, true, 1, {40, 30});
    const QImage shown = surface.grab(QRect(40, 30, CardWidth, CardHeight)).toImage();
    const QImage face = renderer->facePixmap(25, 1).toImage();
    // The corners are transparent and show the felt; everything inside is the face.
    const QRect inside(6, 6, CardWidth - 12, CardHeight - 12);
    EXPECT_EQ(shown.copy(inside).convertToFormat(QImage::Format_RGB32),
              face.copy(inside).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shown.pixelColor(0, 0), Felt);
}

// The red square lies partly under the band. At y=10 the overlay shows over the drawing, at y=40
// the drawing shows, and elsewhere the felt shows.
TEST(CardDrawingSurface, PaintsBackgroundThenDrawingThenOverlayThenCardsInFlight) {
    TestSurface surface;
    surface.overlayOn = true;
    const QColor red(0xff, 0, 0);
    // A drawing covering the top left, partly under the overlay band.
    surface.drawOperation([&](QPainter& painter) { painter.fillRect(0, 0, 50, 50, red); },
                          QRect(0, 0, 50, 50));
    EXPECT_EQ(pixelAt(surface, {25, 10}), OverlayColour);
    EXPECT_EQ(pixelAt(surface, {25, 40}), red);
    EXPECT_EQ(pixelAt(surface, {100, 100}), Felt);

    // A back-only card in flight at the origin covers even the overlay. Ending the flight restores
    // the overlay and empties the list.
    const int flight = surface.beginFlight({0, false, 2, {0, 0}});
    const QColor overFlight = pixelAt(surface, {25, 10});
    EXPECT_NE(overFlight, OverlayColour);
    EXPECT_NE(overFlight, red);
    surface.endFlight(flight);
    EXPECT_EQ(pixelAt(surface, {25, 10}), OverlayColour);
    EXPECT_TRUE(surface.cardsInFlight().empty());
}

// The drawing leaves a translation and 10% opacity on the painter. The surface has to restore the
// painter before the next record, or the card back below would be shifted and faded.
TEST(CardDrawingSurface, DrawingsMayNotChangeThePainterForWhatFollows) {
    TestSurface surface;
    surface.drawOperation([](QPainter& painter) {
        painter.translate(100, 100);
        painter.setOpacity(0.1);
    });
    surface.drawCardImage(0, false, 1, {10, 10});
    // The back, painted where it was drawn and fully opaque, not shifted or faded.
    const QColor middle = pixelAt(surface, {10 + CardWidth / 2, 10 + CardHeight / 2});
    EXPECT_NE(middle, Felt);
    EXPECT_EQ(middle.alpha(), 255);
    // Nothing appears at the spot where the translated output would land.
    EXPECT_EQ(pixelAt(surface, {150, 150}), Felt);
}

// The window must be shown and exposed, and its first paint processed, so that it is not merged
// with the first case. Each case clears lastPainted, acts, processes events and expects exactly
// the covered rectangles.
TEST(CardDrawingSurface, RepaintsOnlyWhatADrawingOrAMovingCardCovers) {
    TestSurface surface;
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    QCoreApplication::processEvents();

    const struct {
        const char* what;
        std::function<void()> act;
        QRegion expected;
    } cases[] = {
        {"card",
         [&] {
             surface.drawCardImage(3, true, 1, {20, 30});
         },
         QRegion(20, 30, CardWidth, CardHeight)},
        {"pixmap",
         [&] {
             surface.drawPixmap({5, 6}, QPixmap(10, 12));
         },
         QRegion(5, 6, 10, 12)},
        {"operation with bounds",
         [&] {
             surface.drawOperation([](QPainter&) {}, {1, 2, 3, 4});
         },
         QRegion(1, 2, 3, 4)},
        {"moving card",
         [&] {
             const int flight = surface.beginFlight({4, true, 1, {0, 0}});
             // Processing here uses up the repaint from beginFlight. moveFlight alone then
             // accounts for the old rectangle plus the new one.
             QCoreApplication::processEvents();
             surface.moveFlight(flight, {200, 90});
         },
         QRegion(0, 0, CardWidth, CardHeight) + QRegion(200, 90, CardWidth, CardHeight)},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        surface.lastPainted = QRegion();
        step.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(describe(surface.lastPainted), describe(step.expected));
    }
}

} // namespace
} // namespace brelvan::app
