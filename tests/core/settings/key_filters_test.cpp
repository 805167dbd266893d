/*
 * Checks the per-key filters for text boxes. Each filter takes the key and the box's text, caret
 * position and selection length, and returns the key to insert, a changed key, or 0 to reject it.
 */
#include "core/settings/key_filters.h"

#include <gtest/gtest.h>

namespace brelvan::settings {
namespace {

// start is the caret position and length the number of selected characters that typing replaces.
TextBoxState box(std::u32string text, int start, int length = 0) {
    return TextBoxState{std::move(text), start, length};
}

struct NumericCase {
    const char* name;
    char32_t key;
    TextBoxState box;
    bool decimals;
    std::optional<int> maxDecimals;
    bool accepted;
};

class NumericKeyFilterTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericKeyFilterTest, Decides) {
    const NumericCase& c = GetParam();
    // The decimal separator is passed in, here '.', so the filter does not choose it.
    const char32_t result = numericKeyFilter(c.key, c.box, c.decimals, c.maxDecimals, U'.');
    // Accepted keys come back unchanged; rejected ones come back as 0.
    EXPECT_EQ(result, c.accepted ? c.key : 0);
}

// The decimal limit counts digits after the separator, and selected text is left out; a minus sign
// is accepted only at the start.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumericKeyFilterTest,
    ::testing::Values(
        NumericCase{"Digit", U'7', box(U"12", 2), false, {}, true},
        NumericCase{"Backspace", KeyBackspace, box(U"12", 2), false, {}, true},
        NumericCase{"Paste", KeyPaste, box(U"12", 1), false, {}, true},
        NumericCase{"MinusAtStart", U'-', box(U"12", 0), false, {}, true},
        NumericCase{"MinusAfterDigit", U'-', box(U"12", 1), false, {}, false},
        NumericCase{"PlusAfterDigit", U'+', box(U"5", 1), false, {}, false},
        NumericCase{"Letter", U'a', box(U"", 0), false, {}, false},
        NumericCase{"SeparatorInWholeNumberBox", U'.', box(U"12", 2), false, {}, false},
        NumericCase{"SeparatorAllowed", U'.', box(U"12", 2), true, 2, true},
        NumericCase{"SecondSeparator", U'.', box(U"1.2", 3), true, 2, false},
        NumericCase{"SecondDecimal", U'5', box(U"1.2", 3), true, 2, true},
        NumericCase{"ThirdDecimal", U'5', box(U"1.25", 4), true, 2, false},
        NumericCase{"WholeTextSelected", U'5', box(U"1.25", 0, 4), true, 2, true},
        NumericCase{"IntegerPartWithFullDecimals", U'3', box(U"12.50", 1), true, 2, true},
        NumericCase{"ReplacingADecimal", U'9', box(U"1.25", 3, 1), true, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    TextBoxState box;
    char32_t key;
    char32_t expected;
};

class NameKeyFilterTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameKeyFilterTest, Decides) {
    EXPECT_EQ(nameKeyFilter(GetParam().box, GetParam().key), GetParam().expected);
}

// Letters at the start or after a space become capitals, accented ones included. A leading space
// is rejected, and other keys pass through as typed.
INSTANTIATE_TEST_SUITE_P(
    Keys, NameKeyFilterTest,
    ::testing::Values(NameCase{"FirstLetterCapital", box(U"", 0), U'a', U'A'},
                      NameCase{"NoLeadingSpace", box(U"", 0), U' ', 0},
                      NameCase{"InsideAWordAsTyped", box(U"An", 2), U'n', U'n'},
                      NameCase{"AfterASpaceCapital", box(U"Ann ", 4), U'l', U'L'},
                      NameCase{"ReplacingFromTheStart", box(U"ann", 0, 3), U'b', U'B'},
                      NameCase{"AccentedCapital", box(U"", 0), U'\u00e9', U'\u00c9'},
                      NameCase{"DigitUnchanged", box(U"", 0), U'7', U'7'}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelvan::settings
