/*
 * Checks the chip stack: which chip remove takes, that totalValue sums without a narrow overflow,
 * and that asking for a chip past the end reports a fault.
 */
#include "core/model/chips.h"

#include "fault_recorder.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

std::vector<int> valuesOf(const Chips& chips) {
    std::vector<int> values;
    for (const Chip& chip : chips) {
        values.push_back(chip.value);
    }
    return values;
}

Chips chipsOf(std::initializer_list<int> values) {
    Chips chips;
    for (const int value : values) {
        chips.add(value);
    }
    return chips;
}

TEST(ChipsTest, RemoveTakesTheFirstChipOfThatValue) {
    Chips chips = chipsOf({1, 25, 5, 25});
    // Of the two 25s only the first goes, so the later one keeps its place after the 5; removing
    // an absent 100 changes nothing.
    chips.remove(25);
    EXPECT_EQ(valuesOf(chips), (std::vector<int>{1, 5, 25}));
    chips.remove(100);
    EXPECT_EQ(valuesOf(chips), (std::vector<int>{1, 5, 25}));
}

TEST(ChipsTest, TotalValue) {
    EXPECT_EQ(chipsOf({1000, 100, 25, 5, 1}).totalValue(), 1131);
    EXPECT_EQ(Chips().totalValue(), 0);
    Chips many;
    for (int i = 0; i < 100; ++i) {
        many.add(1000);
    }
    // 100 chips of 1000 make 100000, well above the 32767 a signed 16-bit total could hold.
    EXPECT_EQ(many.totalValue(), 100000) << "no 16-bit overflow";
}

TEST(ChipsTest, AMissingChipIsReported) {
    test::FaultRecorder faults;
    // Position 2 lies past a one-chip stack, so the call returns null and exactly one Chips.Item
    // fault is recorded.
    EXPECT_EQ(chipsOf({5}).item(2), nullptr);
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"Chips.Item"});
}

} // namespace
} // namespace brelvan
