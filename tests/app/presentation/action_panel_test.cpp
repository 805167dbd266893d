/*
 * Tests the action panel, a 190 by 123 widget with five buttons at fixed rectangles, each shown in
 * a normal, lit or pressed look. The panel keeps one look per button and draws from a normal and a
 * lit picture, adding edge lines in its raised colours. Tests grab what it paints and compare
 * regions against those pictures. Mouse presses and releases are passed on as signals carrying the
 * position, button and modifiers, without changing any look.
 */
#include "app/presentation/action_panel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::app {
namespace {

using table::ActionButton;
using table::ButtonLook;

// Every image is converted to ARGB32 here, so the two sides of each comparison share one format.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

class ActionPanelTest : public ::testing::Test {
protected:
    // shown grabs what the panel paints now; normal and lit return its source pictures, which
    // serve as the reference looks.
    QImage shown() { return imageOf(panel.grab()); }
    QImage normal() { return imageOf(panel.normalPicture(1)); }
    QImage lit() { return imageOf(panel.litPicture(1)); }

    ActionPanel panel;
};

TEST_F(ActionPanelTest, ButtonsLieWhereTheirCaptionsArePrinted) {
    // left, top, right, bottom; right and bottom exclusive.
    const std::vector<std::array<int, 4>> expected = {
        {17, 14, 120, 41},  {122, 14, 171, 41}, {17, 43, 120, 70},
        {122, 43, 171, 70}, {17, 72, 120, 99},
    };
    // The expected right and bottom are exclusive while QRect's are inclusive, hence the +1. For
    // example, 17 to 120 is a button 103 pixels wide, and the rows start 29 pixels apart at 14, 43
    // and 72.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QRect rect = ActionPanel::ButtonRects[i];
        EXPECT_EQ(
            (std::array<int, 4>{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}),
            expected[i])
            << "button " << i + 1;
    }
    EXPECT_EQ(panel.objectName(), "picAction");
    EXPECT_EQ(panel.size(), QSize(190, 123));
}

// The expected vector puts HitOrDeal at index 0 and Split at index 3 of the enum order.
// clearHighlights returns every button to Normal, the Pressed one included.
TEST_F(ActionPanelTest, KeepsEachButtonsLook) {
    panel.setButtonState(ActionButton::HitOrDeal, ButtonLook::Lit);
    panel.setButtonState(ActionButton::Split, ButtonLook::Pressed);
    std::vector<ButtonLook> looks;
    for (std::size_t i = 0; i < ActionPanel::ButtonCount; ++i) {
        looks.push_back(panel.buttonState(static_cast<ActionButton>(i)));
    }
    EXPECT_EQ(looks,
              (std::vector<ButtonLook>{ButtonLook::Lit, ButtonLook::Normal, ButtonLook::Normal,
                                       ButtonLook::Pressed, ButtonLook::Normal}));
    panel.clearHighlights();
    for (std::size_t i = 0; i < ActionPanel::ButtonCount; ++i) {
        EXPECT_EQ(panel.buttonState(static_cast<ActionButton>(i)), ButtonLook::Normal) << i;
    }
}

// Every button region must differ between the two pictures; otherwise lighting that button would
// show no change.
TEST_F(ActionPanelTest, TheLitAndNormalLooksDifferInEveryButton) {
    for (const QRect& button : ActionPanel::ButtonRects) {
        EXPECT_NE(normal().copy(button), lit().copy(button));
    }
}

TEST_F(ActionPanelTest, EachStateShowsItsLook) {
    for (std::size_t index = 0; index < ActionPanel::ButtonCount; ++index) {
        const QRect button = ActionPanel::ButtonRects[index];
        // The inner rect drops the one-pixel edge where the lit and pressed looks draw their
        // raised lines.
        const QRect inside = button.adjusted(1, 1, -1, -1);
        for (const ButtonLook state : {ButtonLook::Normal, ButtonLook::Lit, ButtonLook::Pressed}) {
            SCOPED_TRACE(testing::Message()
                         << "button " << index << ", look " << static_cast<int>(state));
            panel.clearHighlights();
            panel.setButtonState(static_cast<ActionButton>(index), state);
            const QImage image = shown();
            // Inside the edge: the normal look, the lit look, or the lit look moved one pixel
            // right and down.
            const QPoint shift = state == ButtonLook::Pressed ? QPoint(1, 1) : QPoint(0, 0);
            const QImage& look = state == ButtonLook::Normal ? normal() : lit();
            // translated(-shift) reads the source one pixel up and left, so a pressed button must
            // equal the lit picture moved one pixel right and down.
            EXPECT_EQ(image.copy(inside), look.copy(inside.translated(-shift)));
            if (state == ButtonLook::Normal) {
                EXPECT_EQ(image.copy(button), normal().copy(button));
                continue;
            }
            // Lit draws its top and left edges light and its bottom and right edges dark, and
            // pressed swaps them. Each edge is sampled five pixels in from the corner.
            const QColor topLeft =
                state == ButtonLook::Lit ? ActionPanel::RaisedLight : ActionPanel::RaisedDark;
            const QColor bottomRight =
                state == ButtonLook::Lit ? ActionPanel::RaisedDark : ActionPanel::RaisedLight;
            EXPECT_EQ(image.pixelColor(button.left() + 5, button.top()), topLeft);
            EXPECT_EQ(image.pixelColor(button.left(), button.top() + 5), topLeft);
            EXPECT_EQ(image.pixelColor(button.left() + 5, button.bottom()), bottomRight);
            EXPECT_EQ(image.pixelColor(button.right(), button.top() + 5), bottomRight);
            // Only that button changes.
            for (std::size_t other = 0; other < ActionPanel::ButtonCount; ++other) {
                if (other != index) {
                    const QRect rect = ActionPanel::ButtonRects[other];
                    EXPECT_EQ(image.copy(rect), normal().copy(rect)) << "button " << other;
                }
            }
        }
    }
}

// Right button with Shift differs from the defaults, so the signal arguments prove they are passed
// through. The release is sent at another point, so it must carry its own position.
TEST_F(ActionPanelTest, ReportsTheMouseAndDecidesNothing) {
    panel.show();
    QSignalSpy pressed(&panel, &ActionPanel::mousePressed);
    QSignalSpy released(&panel, &ActionPanel::mouseReleased);
    QTest::mousePress(&panel, Qt::RightButton, Qt::ShiftModifier, QPoint(30, 20));
    QTest::mouseRelease(&panel, Qt::RightButton, Qt::ShiftModifier, QPoint(31, 21));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].toPoint(), QPoint(30, 20));
    EXPECT_EQ(pressed[0][1].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed[0][2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][0].toPoint(), QPoint(31, 21));
    for (std::size_t i = 0; i < ActionPanel::ButtonCount; ++i) {
        EXPECT_EQ(panel.buttonState(static_cast<ActionButton>(i)), ButtonLook::Normal)
            << "a click lights nothing by itself";
    }
}

} // namespace
} // namespace brelvan::app
