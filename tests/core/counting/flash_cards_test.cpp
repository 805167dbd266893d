#include "core/counting/flash_cards.h"

#include <gtest/gtest.h>

namespace brelvan::counting {
namespace {

TEST(CountDownIntervalTest, FlipsOneDeckInTheChosenSeconds) {
    EXPECT_EQ(countDownInterval(30, 2), 1154);
    EXPECT_EQ(countDownInterval(10, 1), 192);
    EXPECT_EQ(countDownInterval(90, 4), 6923);
    EXPECT_EQ(countDownInterval(52, 1), 1000);
    EXPECT_EQ(countDownInterval(26, 1), 500);
}

TEST(FlashCardPlacesTest, FourCardsSideBySide) {
    EXPECT_EQ(flashCardLeft(1), 15);
    EXPECT_EQ(flashCardLeft(4), 252);
}

} // namespace
} // namespace brelvan::counting
