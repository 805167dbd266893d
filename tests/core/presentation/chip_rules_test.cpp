#include "core/presentation/chip_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace brelvan {
namespace {

using Breakdown = std::map<int, int>; // value -> number of chips

Breakdown breakdownOf(const Chips& chips) {
    Breakdown result;
    for (const Chip& chip : chips) {
        ++result[chip.value];
    }
    return result;
}

struct RackCase {
    int money;
    Breakdown chips;
};

class RackChipsTest : public ::testing::TestWithParam<RackCase> {};

TEST_P(RackChipsTest, BreaksTheMoneyDown) {
    const Chips rack = rackChips(GetParam().money);
    EXPECT_EQ(breakdownOf(rack), GetParam().chips);
    EXPECT_EQ(rack.totalValue(), std::max(GetParam().money, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, RackChipsTest,
    ::testing::Values(RackCase{0, {}}, RackCase{-5, {}}, RackCase{3, {{1, 3}}},
                      RackCase{5, {{1, 5}}}, RackCase{6, {{1, 6}}}, RackCase{30, {{1, 5}, {25, 1}}},
                      RackCase{99, {{1, 9}, {5, 8}, {25, 2}}},
                      RackCase{100, {{1, 5}, {5, 9}, {25, 2}}},
                      RackCase{1234, {{1, 9}, {5, 10}, {25, 3}, {100, 1}, {1000, 1}}}));

TEST(ChipRulesTest, TheRackAddsSmallChipsFirst) {
    const Chips rack = rackChips(30);
    EXPECT_EQ(rack.item(1)->value, 1);
    EXPECT_EQ(rack.item(6)->value, 25);
}

TEST(ChipRulesTest, GreedyBreakdownOfBets) {
    EXPECT_EQ(breakdownOf(greedyChips(37)), (Breakdown{{25, 1}, {5, 2}, {1, 2}}));
    EXPECT_EQ(breakdownOf(greedyChips(1000)), (Breakdown{{1000, 1}}));
    EXPECT_EQ(breakdownOf(greedyChips(0)), Breakdown{});
    const Chips chips = greedyChips(1131);
    EXPECT_EQ(chips.item(1)->value, 1000);
    EXPECT_EQ(chips.item(5)->value, 1);
}

} // namespace
} // namespace brelvan
