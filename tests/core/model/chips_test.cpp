#include "core/model/chips.h"

#include "fault_recorder.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

std::vector<int> valuesOf(const cChips& chips) {
    std::vector<int> values;
    for (const cChip& chip : chips) {
        values.push_back(chip.Value);
    }
    return values;
}

cChips chipsOf(std::initializer_list<int> values) {
    cChips chips;
    for (const int value : values) {
        chips.Add(value);
    }
    return chips;
}

TEST(ChipsTest, RemoveTakesTheFirstChipOfThatValue) {
    cChips chips = chipsOf({1, 25, 5, 25});
    chips.Remove(25);
    EXPECT_EQ(valuesOf(chips), (std::vector<int>{1, 5, 25}));
    chips.Remove(100);
    EXPECT_EQ(valuesOf(chips), (std::vector<int>{1, 5, 25}));
}

TEST(ChipsTest, TotalValue) {
    EXPECT_EQ(chipsOf({1000, 100, 25, 5, 1}).TotalValue(), 1131);
    EXPECT_EQ(cChips().TotalValue(), 0);
    cChips many;
    for (int i = 0; i < 100; ++i) {
        many.Add(1000);
    }
    EXPECT_EQ(many.TotalValue(), 100000) << "no 16-bit overflow";
}

TEST(ChipsTest, AMissingChipIsReported) {
    test::FaultRecorder faults;
    EXPECT_EQ(chipsOf({5}).Item(2), nullptr);
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"cChips.Item"});
}

} // namespace
} // namespace brelvan
