/*
 * Checks the rounding helpers. roundToWhole formats a value with exact halves rounded away from
 * zero, while roundHalfEven and halfOfAmount send halves to the even neighbour.
 */
#include "core/model/rounding.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

struct RoundCase {
    double value;
    int decimals;
    const char* expected;
};

class RoundToWholeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToWholeTest, Formats) {
    EXPECT_EQ(roundToWhole(GetParam().value, GetParam().decimals), GetParam().expected)
        << GetParam().value;
}

// 2.675 is stored slightly below 2.675 in binary, yet the expected text is 2.68. 0.5 with two
// decimals prints .50 with no leading zero, and -0.4 prints 0 rather than -0.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToWholeTest,
    ::testing::Values(RoundCase{0, 0, "0"}, RoundCase{12.5, 0, "13"}, RoundCase{37.5, 0, "38"},
                      RoundCase{62.5, 0, "63"}, RoundCase{2.5, 0, "3"}, RoundCase{-2.5, 0, "-3"},
                      RoundCase{0.4, 0, "0"}, RoundCase{0.5, 0, "1"}, RoundCase{999.5, 0, "1000"},
                      RoundCase{3.14159, 2, "3.14"}, RoundCase{2.675, 2, "2.68"},
                      RoundCase{0.5, 2, ".50"}, RoundCase{1234567, 0, "1234567"},
                      RoundCase{-0.4, 0, "0"}));

TEST(RoundingTest, HalfToEven) {
    // Exact halves go to the even whole number (2.5 to 2, 7.5 to 8, -2.5 to -2), and any other
    // value rounds to the nearest.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(7.5), 8);
    EXPECT_EQ(roundHalfEven(6.5), 6);
    EXPECT_EQ(roundHalfEven(17.333), 17);
    EXPECT_EQ(roundHalfEven(8.667), 9);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}

TEST(RoundingTest, HalfOfAnAmountAgreesWithHalvingToEven) {
    // The 32-bit extremes check that halving does not overflow: 2147483647 gives 1073741823.5,
    // which rounds to the even 1073741824.
    for (const std::int32_t amount :
         {0, 1, 2, 3, 5, 7, 10, 15, 25, 999, 1001, -5, -7, 2147483647, -2147483647 - 1}) {
        EXPECT_EQ(halfOfAmount(amount), roundHalfEven(amount / 2.0)) << amount;
    }
}

} // namespace
} // namespace brelvan
