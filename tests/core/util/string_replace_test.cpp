/*
 * Runs table-driven tests of stringReplace, where each case gives a text, a pattern, its
 * replacement and the expected result.
 */
#include "core/util/string_replace.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

struct ReplaceCase {
    const char* target;
    const char* lookFor;
    const char* replaceWith;
    const char* expected;
};

class StringReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(StringReplaceTest, Replaces) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(stringReplace(c.target, c.lookFor, c.replaceWith), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StringReplaceTest,
    ::testing::Values(ReplaceCase{"C:\\GAME\\X.HRL", "C:\\GAME\\", "\\DATA\\", "\\DATA\\X.HRL"},
                      ReplaceCase{"no match here", "zz", "y", "no match here"},
                      ReplaceCase{"same", "am", "am", "same"},
                      ReplaceCase{"aaa", "a", "bb", "bbbbbb"}, ReplaceCase{"abab", "ab", "", ""},
                      ReplaceCase{"Case", "case", "x", "Case"},
                      ReplaceCase{"aaaa", "aa", "a", "aa"}, ReplaceCase{"", "x", "y", ""}));

} // namespace
} // namespace brelvan
