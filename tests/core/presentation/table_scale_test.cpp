#include "core/presentation/table_scale.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace brelvan::layout {

std::ostream& operator<<(std::ostream& out, const TableScale& scale) {
    return out << scale.percent << "% at (" << scale.offset.x << ", " << scale.offset.y << ")";
}

namespace {

struct FitCase {
    const char* what;
    int width;
    int height;
    TableScale expected;
};

class FitTableTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTableTest, EnlargesTheWholeLayoutAndCentresIt) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitTable(c.width, c.height), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FitTableTest,
    ::testing::Values(FitCase{"the layout's own size", 637, 437, {100, {0, 0}}},
                      FitCase{"a pixel short of the next hundredth", 643, 441, {100, {3, 2}}},
                      FitCase{"half as large again", 956, 656, {150, {0, 0}}},
                      FitCase{"twice as large", 1274, 874, {200, {0, 0}}},
                      // Wider than the layout's proportions: bare felt left and right.
                      FitCase{"a maximised window on 1920 x 1080", 1920, 1056, {241, {192, 1}}},
                      // Taller: bare felt above and below.
                      FitCase{"a tall window", 700, 900, {109, {3, 212}}},
                      FitCase{"wide only", 2000, 437, {100, {681, 0}}},
                      FitCase{"smaller than the layout", 500, 300, {100, {0, 0}}},
                      FitCase{"no size at all", 0, 0, {100, {0, 0}}}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST(TableScaleTest, TheLayoutsOwnSizeShowsEveryPointWhereItIs) {
    const TableScale scale = fitTable(FeltWidth, FeltHeight);
    for (const Point point : {Point{0, 0}, DealerUpCard, PlayerFirstCard, ChipAreaOrigin,
                              Point{FeltWidth - 1, FeltHeight - 1}}) {
        EXPECT_EQ(scale.toFelt(point).x, point.x);
        EXPECT_EQ(scale.toFelt(point).y, point.y);
        EXPECT_EQ(scale.toLayout(point).x, point.x);
        EXPECT_EQ(scale.toLayout(point).y, point.y);
    }
}

// Every felt pixel that lies wholly inside a target at any scale names a layout pixel inside
// that target: the betting spot and the action buttons take clicks at every size.
TEST(TableScaleTest, EveryPixelOfAScaledTargetNamesThatTarget) {
    for (const TableScale scale : {fitTable(956, 656), fitTable(1920, 1056), fitTable(701, 500)}) {
        // The first felt pixel that starts at or after a layout edge.
        auto from = [&scale](int layout, int offset) {
            return offset + (layout * scale.percent + 99) / 100;
        };
        for (const Rect target : {BettingSpot, ActionButtons[0], ActionButtons[4]}) {
            const Point topLeft{from(target.left, scale.offset.x),
                                from(target.top, scale.offset.y)};
            const Point bottomRight = scale.toFelt({target.right, target.bottom});
            ASSERT_GT(bottomRight.x - topLeft.x, target.right - target.left);
            for (int y = topLeft.y; y < bottomRight.y; ++y) {
                for (int x = topLeft.x; x < bottomRight.x; ++x) {
                    const Point at = scale.toLayout({x, y});
                    ASSERT_TRUE(target.contains(at.x, at.y))
                        << scale << ": (" << x << ", " << y << ")";
                }
            }
        }
    }
}

TEST(TableScaleTest, BareFeltBesideTheLayoutLiesOutsideIt) {
    const TableScale scale = fitTable(1920, 1056);
    const Point left = scale.toLayout({scale.offset.x - 1, 500});
    // The table's last column covers part of the pixel after it; the one beyond is bare.
    const Point right = scale.toLayout({scale.offset.x + scale.scaled(FeltWidth) + 1, 500});
    EXPECT_LT(left.x, 0);
    EXPECT_GE(right.x, FeltWidth);
}

} // namespace
} // namespace brelvan::layout
