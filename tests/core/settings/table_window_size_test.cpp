/*
 * Tests the table window size kept in the settings store. saveTableWindowSize writes the width,
 * height and maximised flag. readTableWindowSize reads them back from [Window], giving no size for
 * values that are missing or unreadable and clamping the rest to SizeLimits.
 */
#include "core/settings/table_window_size.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brelvan::settings {

// Lets gtest print a TableWindowSize in failure messages; it lives in brelvan::settings so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const TableWindowSize& size) {
    return out << size.width << " x " << size.height << (size.maximised ? " maximised" : "");
}

namespace {

// The table's own size at least, a 1920 x 1056 screen at most.
constexpr SizeLimits Limits{647, 464, 1920, 1056};

class TableWindowSizeTest : public ::testing::Test {
protected:
    // The file is only named here; each test writes its text first.
    TableWindowSizeTest() { store.init(folder / "KVQ.DAT"); }

    void writeStore(const std::string& text) { folder.write("KVQ.DAT", text); }

    test::TempFolder folder;
    IniFile store;
};

TEST_F(TableWindowSizeTest, ASavedSizeIsReadBack) {
    writeStore("[Options]\nAgentChar=2\n");
    // AgentChar under [Options] must survive the save.
    ASSERT_TRUE(saveTableWindowSize(store, {960, 700, true}));
    EXPECT_EQ(readTableWindowSize(store, Limits), (TableWindowSize{960, 700, true}));
    // The other settings of the file stay as they were.
    EXPECT_EQ(store.getSetting("Options", "AgentChar"), "2");
}

struct StoredCase {
    const char* what;
    const char* section;
    std::optional<TableWindowSize> expected;
};

class StoredSizeTest : public TableWindowSizeTest,
                       public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSizeTest, IsCheckedBeforeItIsUsed) {
    // Each case's lines follow the [Window] header.
    writeStore(std::string("[Window]\n") + GetParam().section);
    EXPECT_EQ(readTableWindowSize(store, Limits), GetParam().expected) << GetParam().what;
}

// An out-of-range side is clamped on its own, 5000 down to 1920 and -300 up to 464. A side that is
// missing, not a number or too large to parse leaves no size at all. Blanks and tabs around the
// numbers are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredSizeTest,
    ::testing::Values(
        StoredCase{"nothing stored", "", std::nullopt},
        StoredCase{"a size within the screen", "Width=1000\nHeight=700\n",
                   TableWindowSize{1000, 700, false}},
        StoredCase{"larger than the screen", "Width=5000\nHeight=4000\nMaximized=True\n",
                   TableWindowSize{1920, 1056, true}},
        StoredCase{"smaller than the table", "Width=10\nHeight=-300\n",
                   TableWindowSize{647, 464, false}},
        StoredCase{"not a number", "Width=wide\nHeight=700\n", std::nullopt},
        StoredCase{"too large for a number", "Width=99999999999999\nHeight=700\n", std::nullopt},
        StoredCase{"one side missing", "Width=1000\n", std::nullopt},
        StoredCase{"blanks round the numbers", "Width= 800 \nHeight=\t600\n",
                   TableWindowSize{800, 600, false}}));

TEST_F(TableWindowSizeTest, AScreenSmallerThanTheTableLimitsTheSize) {
    writeStore("[Window]\nWidth=900\nHeight=900\n");
    // The screen limit of 640 x 460 is below the table's 647 x 464 minimum, and the screen wins:
    // 900 is clamped to 640 and to 460.
    EXPECT_EQ(readTableWindowSize(store, {647, 464, 640, 460}), (TableWindowSize{640, 460, false}));
}

} // namespace
} // namespace brelvan::settings
