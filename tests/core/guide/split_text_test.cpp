/*
 * Checks splitText, which splits text on a separator and returns the part count, and
 * firstAlternative, which returns the text before the first '|'.
 */
#include "core/guide/split_text.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

TEST(SplitTextTest, SplitsAtEverySeparator) {
    std::vector<std::string> parts;
    // A trailing separator yields a final empty part, making three. The second call replaces the
    // earlier contents of parts.
    EXPECT_EQ(splitText("Good Luck!|Have Fun!|", "|", parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"Good Luck!", "Have Fun!", ""}));
    EXPECT_EQ(splitText("single", "|", parts), 1);
    EXPECT_EQ(parts, std::vector<std::string>{"single"});
}

TEST(SplitTextTest, AnEmptyTextLeavesThePartsAlone) {
    std::vector<std::string> parts{"kept"};
    // Empty text returns 0 and does not clear parts.
    EXPECT_EQ(splitText("", "|", parts), 0);
    EXPECT_EQ(parts, std::vector<std::string>{"kept"});
}

TEST(SplitTextTest, FirstAlternative) {
    EXPECT_EQ(firstAlternative("Welcome!|Good Luck!"), "Welcome!");
    EXPECT_EQ(firstAlternative("Welcome!"), "Welcome!");
}

} // namespace
} // namespace brelvan
