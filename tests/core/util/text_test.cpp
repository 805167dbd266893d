/*
 * Tests the text conversions. toInt32 and toInt16 parse numbers or throw a Fault numbered
 * TypeMismatch or Overflow, and toBoolean accepts words in any case or numbers. iequals,
 * istartsWith and iendsWith compare text ignoring case.
 */
#include "core/util/text.h"

#include "core/shell/fault.h"

#include <gtest/gtest.h>

namespace brelvan::text {
namespace {

struct NumberCase {
    const char* text;
    std::int32_t expected;
};

class ToInt32Test : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ToInt32Test, Converts) {
    EXPECT_EQ(toInt32(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ToInt32Test,
                         ::testing::Values(NumberCase{"5", 5}, NumberCase{"  -12 ", -12},
                                           NumberCase{"+7", 7}, NumberCase{"2.5", 2},
                                           NumberCase{"3.5", 4}, NumberCase{"1e3", 1000},
                                           NumberCase{"2147483647", 2147483647}));

TEST(TextTest, NonNumbersAreATypeMismatch) {
    // Hex, doubled signs, a lone point and the word "True" are all mismatches rather than zero.
    for (const char* text : {"", "abc", "5x", "1.2.3", "--1", ".", "0x10", "True"}) {
        try {
            toInt32(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.number(), fault_code::TypeMismatch) << text;
        }
    }
}

TEST(TextTest, NumbersThatDoNotFitOverflow) {
    EXPECT_THROW(toInt16("32768"), Fault);
    // The Int16 range is asymmetric: -32768 fits but 32768 overflows.
    EXPECT_EQ(toInt16("-32768"), -32768);
    try {
        toInt32("99999999999");
        ADD_FAILURE();
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.number(), fault_code::Overflow);
    }
}

TEST(TextTest, BooleansFromWordsOrNumbers) {
    EXPECT_TRUE(toBoolean("true"));
    EXPECT_TRUE(toBoolean("TRUE"));
    EXPECT_FALSE(toBoolean("False"));
    EXPECT_FALSE(toBoolean("0"));
    // Any nonzero number is true, negative ones included.
    EXPECT_TRUE(toBoolean("-1"));
    EXPECT_TRUE(toBoolean("2"));
    EXPECT_THROW(toBoolean("yes please"), Fault);
}

TEST(TextTest, CaseInsensitiveComparison) {
    EXPECT_TRUE(iequals("House Rules", "HOUSE RULES"));
    EXPECT_FALSE(iequals("House", "Houses"));
    EXPECT_TRUE(istartsWith("Single Deck.KVS", "single"));
    EXPECT_TRUE(iendsWith("Single Deck.KVS", ".kvs"));
}

} // namespace
} // namespace brelvan::text
