#include "app/shell/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// Each size of the window icon is a picture drawn for it, not another one scaled: the 16,
// 24 and 32 pixel drawings are what keeps them sharp.
TEST(ProgramIconTest, HasAPictureDrawnForEachSize) {
    const QIcon icon = programIcon();
    QList<QSize> expected;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        expected.append(QSize(size, size));
    }
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, expected);
    for (const QSize& size : expected) {
        EXPECT_EQ(icon.actualSize(size), size);
    }
}

// A drawing off the pixel grid shows as blended edges: colours between the few of the design
// and pixels neither opaque nor clear.
TEST(ProgramIconTest, SmallSizesHaveNoBlurredEdges) {
    for (int size : {16, 24, 32}) {
        SCOPED_TRACE(size);
        const QImage picture = programIcon().pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor colour = picture.pixelColor(x, y);
                EXPECT_TRUE(colour.alpha() == 0 || colour.alpha() == 255)
                    << "alpha " << colour.alpha() << " at " << x << ", " << y;
                colours.insert(colour.alpha() == 0 ? 0 : colour.rgb());
            }
        }
        EXPECT_LE(colours.size(), 10);
    }
}

TEST(ProgramIconTest, SmallSizesAreThePixelGridDrawings) {
    const QImage small = programIcon().pixmap(QSize(16, 16), 1.0).toImage();
    ASSERT_EQ(small.size(), QSize(16, 16));
    // The felt, the card, the spade and the chip where the 16 pixel drawing puts them.
    EXPECT_EQ(small.pixelColor(1, 1), QColor(0x1c, 0x8d, 0x36));
    EXPECT_EQ(small.pixelColor(3, 3), Qt::white);
    EXPECT_EQ(small.pixelColor(6, 6), QColor(0x1a, 0x1a, 0x1a));
    EXPECT_EQ(small.pixelColor(12, 10), QColor(0xc6, 0x28, 0x28));
    EXPECT_EQ(small.pixelColor(0, 0).alpha(), 0);
}

} // namespace
} // namespace brelvan::app
