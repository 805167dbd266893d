#include "app/presentation/action_panel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::app {
namespace {

QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

class ActionPanelTest : public ::testing::Test {
protected:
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

TEST_F(ActionPanelTest, KeepsEachButtonsStateAndIgnoresOthers) {
    panel.setButtonState(1, ActionPanel::Lit);
    panel.setButtonState(4, ActionPanel::Pressed);
    panel.setButtonState(0, ActionPanel::Lit);
    panel.setButtonState(6, ActionPanel::Lit);
    panel.setButtonState(2, 3);
    panel.setButtonState(3, -1);
    std::vector<int> states;
    for (int i = 1; i <= 5; ++i) {
        states.push_back(panel.buttonState(i));
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 0, 2, 0}));
    panel.clearHighlights();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(panel.buttonState(i), 0) << i;
    }
}

TEST_F(ActionPanelTest, TheLitAndNormalLooksDifferInEveryButton) {
    for (const QRect& button : ActionPanel::ButtonRects) {
        EXPECT_NE(normal().copy(button), lit().copy(button));
    }
}

TEST_F(ActionPanelTest, EachStateShowsItsLook) {
    for (int index = 1; index <= 5; ++index) {
        const QRect button = ActionPanel::ButtonRects[static_cast<std::size_t>(index - 1)];
        const QRect inside = button.adjusted(1, 1, -1, -1);
        for (const int state : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "button " << index << ", state " << state);
            panel.clearHighlights();
            panel.setButtonState(index, state);
            const QImage image = shown();
            // Inside the edge: the normal look, the lit look, or the lit look moved one pixel
            // right and down.
            const QPoint shift = state == 2 ? QPoint(1, 1) : QPoint(0, 0);
            const QImage& look = state == 0 ? normal() : lit();
            EXPECT_EQ(image.copy(inside), look.copy(inside.translated(-shift)));
            if (state == 0) {
                EXPECT_EQ(image.copy(button), normal().copy(button));
                continue;
            }
            const QColor topLeft = state == 1 ? ActionPanel::RaisedLight : ActionPanel::RaisedDark;
            const QColor bottomRight =
                state == 1 ? ActionPanel::RaisedDark : ActionPanel::RaisedLight;
            EXPECT_EQ(image.pixelColor(button.left() + 5, button.top()), topLeft);
            EXPECT_EQ(image.pixelColor(button.left(), button.top() + 5), topLeft);
            EXPECT_EQ(image.pixelColor(button.left() + 5, button.bottom()), bottomRight);
            EXPECT_EQ(image.pixelColor(button.right(), button.top() + 5), bottomRight);
            // Only that button changes.
            for (int other = 1; other <= 5; ++other) {
                if (other != index) {
                    const QRect rect =
                        ActionPanel::ButtonRects[static_cast<std::size_t>(other - 1)];
                    EXPECT_EQ(image.copy(rect), normal().copy(rect)) << "button " << other;
                }
            }
        }
    }
}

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
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(panel.buttonState(i), 0) << "a click lights nothing by itself";
    }
}

} // namespace
} // namespace brelvan::app
