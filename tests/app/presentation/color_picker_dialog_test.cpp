/*
 * Checks the colour picker dialog: a fixed-size window, 48 swatches laid out in six rows of eight,
 * and how choosing a swatch sets the stored colour integer. Swatches lists the swatches in screen
 * order, each with its control index and colour; the control index does not follow screen order.
 * Every test looks swatches up through picker.swatch(index). A left click accepts and closes the
 * dialog, while Escape or closing rejects it and leaves color() at 0.
 */
#include "app/presentation/color_picker_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::app {
namespace {

// index is what swatch() takes and what the lblColor object name ends with. colour is a name that
// QColor parses.
struct Swatch {
    int index;
    const char* colour;
};

// Row by row, left to right, with each swatch's control index.
const std::vector<Swatch> Swatches = {
    {0, "#FFFFFF"},  {1, "#FFC0C0"},  {2, "#FFE0C0"},  {3, "#FFFFC0"},  {4, "#C0FFC0"},
    {5, "#C0FFFF"},  {6, "#C0C0FF"},  {7, "#FFC0FF"},  {12, "#E0E0E0"}, {13, "#FF8080"},
    {14, "#FFC080"}, {15, "#FFFF80"}, {16, "#80FF80"}, {17, "#80FFFF"}, {18, "#8080FF"},
    {19, "#FF80FF"}, {8, "#C0C0C0"},  {20, "#FF0000"}, {21, "#C04000"}, {22, "#FFFF00"},
    {23, "#00FF00"}, {24, "#00FFFF"}, {25, "#0000FF"}, {26, "#FF00FF"}, {10, "#808080"},
    {27, "#C00000"}, {28, "#804000"}, {29, "#C0C000"}, {30, "#00C000"}, {31, "#00FFFF"},
    {32, "#0000C0"}, {33, "#C000C0"}, {11, "#404040"}, {34, "#800000"}, {35, "#804000"},
    {36, "#808000"}, {37, "#008000"}, {38, "#00C0C0"}, {39, "#000080"}, {40, "#800080"},
    {9, "#000000"},  {41, "#400000"}, {42, "#804040"}, {43, "#404000"}, {44, "#004000"},
    {45, "#004040"}, {46, "#000040"}, {47, "#400040"},
};

TEST(ColorPicker, IsTheFixedChooseAColorWindow) {
    ColorPickerDialog picker;
    EXPECT_EQ(picker.objectName(), "frmColorPicker");
    EXPECT_EQ(picker.windowTitle(), "Choose a Color");
    // Equal minimum and maximum sizes make the window fixed in size.
    EXPECT_EQ(picker.minimumSize(), picker.maximumSize());
    EXPECT_EQ(picker.color(), 0);
    // Only what works on a fixed window: no minimise or maximise button.
    EXPECT_TRUE(picker.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(picker.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(picker.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(picker.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// Walks Swatches in screen order. Every eighth entry starts a row, which must lie below the
// previous row's start and line up with it on the left. Every other entry shares its left
// neighbour's row and starts to its right.
TEST(ColorPicker, ShowsFortyEightSwatchesInSixRowsOfEight) {
    ColorPickerDialog picker;
    ASSERT_EQ(Swatches.size(), 48u);
    QPoint rowStart;
    for (std::size_t i = 0; i < Swatches.size(); ++i) {
        const ColourSwatch* swatch = picker.swatch(Swatches[i].index);
        ASSERT_NE(swatch, nullptr) << Swatches[i].index;
        EXPECT_EQ(swatch->objectName(), QString("lblColor%1").arg(Swatches[i].index));
        EXPECT_EQ(swatch->colour(), QColor(Swatches[i].colour)) << Swatches[i].index;
        EXPECT_EQ(swatch->size(), QSize(20, 20));
        if (i % 8 == 0) {
            if (i > 0) {
                EXPECT_GT(swatch->y(), rowStart.y()) << "a new row lies below";
                EXPECT_EQ(swatch->x(), rowStart.x());
            }
            rowStart = swatch->pos();
        } else {
            const ColourSwatch* left = picker.swatch(Swatches[i - 1].index);
            EXPECT_EQ(swatch->y(), left->y());
            // Greater than left + 19 means at least 20 pixels further right, which is a whole
            // swatch width, so neighbours cannot overlap.
            EXPECT_GT(swatch->x(), left->x() + 19) << "left to right without overlap";
        }
    }
    // Only indexes 0 to 47 exist.
    EXPECT_EQ(picker.swatch(48), nullptr);
}

TEST(ColorPicker, AClickChoosesTheSwatchColourAndCloses) {
    // The stored integer is blue * 65536 + green * 256 + red, so #FFFF00 (red and green full)
    // gives 0x00FFFF = 65535.
    const std::vector<std::pair<int, std::int32_t>> cases = {
        {22, 65535},    // #FFFF00
        {0, 16777215},  // #FFFFFF
        {21, 0x0040c0}, // #C04000: blue 0, green 0x40, red 0xC0
        {9, 0},         // #000000
    };
    for (const auto& [index, colour] : cases) {
        ColorPickerDialog picker;
        picker.show();
        QTest::mouseClick(picker.swatch(index), Qt::LeftButton);
        EXPECT_EQ(picker.result(), QDialog::Accepted) << index;
        EXPECT_FALSE(picker.isVisible()) << index;
        EXPECT_EQ(picker.color(), colour) << index;
    }
}

TEST(ColorPicker, ARightClickChoosesNothing) {
    ColorPickerDialog picker;
    picker.show();
    // A right click neither chooses a colour nor closes the dialog.
    QTest::mouseClick(picker.swatch(22), Qt::RightButton);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.color(), 0);
}

TEST(ColorPicker, ClosingWithoutAClickLeavesBlack) {
    ColorPickerDialog picker;
    picker.show();
    // Escape rejects the dialog, and the colour keeps its starting 0.
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(picker.color(), 0);
}

TEST(ColorPicker, ItsCloseButtonCancels) {
    ColorPickerDialog picker;
    picker.show();
    // Keyboard focus on a swatch does not choose it: closing still rejects.
    picker.swatch(5)->setFocus();
    picker.close();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

} // namespace
} // namespace brelvan::app
