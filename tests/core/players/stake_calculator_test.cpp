#include "core/players/stake_calculator.h"

#include "core/shell/fault.h"

#include <gtest/gtest.h>

namespace brelvan::players {
namespace {

struct PublishedCase {
    TripStakeInputs inputs;
    std::int32_t stake;
    const char* ruin;
};

class PublishedStakeTest : public ::testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedStakeTest, GivesThePublishedStakeAndRuin) {
    const PublishedCase& c = GetParam();
    ASSERT_FALSE(validateTripStake(c.inputs));
    const TripStake result = calculateTripStake(c.inputs);
    EXPECT_EQ(result.stake, c.stake);
    EXPECT_EQ(ruinText(result.ruin), c.ruin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PublishedStakeTest,
    ::testing::Values(PublishedCase{{"4", "3", "25", "40", "1.67"}, 1005, "0.0001759%"},
                      PublishedCase{{"8", "2", "10", "50", "1"}, 542, "0.0001808%"},
                      PublishedCase{{"8", "2", "10", "50", "0"}, 622, "100.0000000%"}));

TEST(TripStakeRuin, NoRiskReadsZeroPercent) {
    EXPECT_EQ(ruinText(0.0F), "0%");
}

struct RefusalCase {
    TripStakeInputs inputs;
    const char* message; // nullptr: accepted
    TripStakeBox box;
    bool emptied;
};

class TripStakeValidationTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TripStakeValidationTest, RefusesTheFirstBadBoxInOrder) {
    const RefusalCase& c = GetParam();
    const auto refusal = validateTripStake(c.inputs);
    if (!c.message) {
        EXPECT_FALSE(refusal);
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(refusal->box, c.box);
    EXPECT_EQ(refusal->emptyBox, c.emptied);
}

INSTANTIATE_TEST_SUITE_P(
    Order, TripStakeValidationTest,
    ::testing::Values(
        RefusalCase{{"", "", "", "", ""},
                    "You must enter a Value for Hours Per Day.",
                    TripStakeBox::Hours,
                    false},
        // Nothing after the hours is looked at.
        RefusalCase{{"25", "", "", "", ""},
                    "You can't play more than 24 Hours Per Day.",
                    TripStakeBox::Hours,
                    true},
        RefusalCase{{"24", "0", "", "", ""},
                    "You must enter a Value for Number of Days.",
                    TripStakeBox::Days,
                    false},
        RefusalCase{{"4", "366", "", "", ""},
                    "Please enter a value less than 365.",
                    TripStakeBox::Days,
                    true},
        RefusalCase{{"4", "365", "25", "-4", "1"},
                    "Please enter your Percentage of Max Bets as follows...\ne.g. 40 not .40",
                    TripStakeBox::MaxBetPercentage,
                    true},
        RefusalCase{{"4", "3", "25", "", "1"},
                    "Please enter a Percentage between 1 and 100.\n",
                    TripStakeBox::MaxBetPercentage,
                    true},
        RefusalCase{{"4", "3", "25", "100.5", "1"},
                    "Please enter a Percentage between 1 and 100.\n",
                    TripStakeBox::MaxBetPercentage,
                    true},
        RefusalCase{{"4", "3", "25", "40", "101"},
                    "Please enter a value between 0 and 100.\n",
                    TripStakeBox::Expectation,
                    true},
        RefusalCase{{"4", "3", "25", "40", "-1"},
                    "Please enter a value between 0 and 100.\n",
                    TripStakeBox::Expectation,
                    true},
        RefusalCase{{"4", "3", "", "40", "1"},
                    "You must enter a Maximum Bet.",
                    TripStakeBox::MaxBet,
                    false},
        RefusalCase{{"4", "3", "25", "0.5", "0"}, nullptr, TripStakeBox::Hours, false}));

// Inputs that each look right but give nothing to work out are refused in plain words, with
// what would work, instead of failing in the calculation.
INSTANTIATE_TEST_SUITE_P(
    Calculable, TripStakeValidationTest,
    ::testing::Values(
        RefusalCase{{"1", "1", "25", "0.4", "1"},
                    "These Hours Per Day, Number of Days and Max Bet Percentage come to no hands "
                    "at the Maximum Bet at all, so there is no stake to work out.\nPlease enter "
                    "more hours or days, or a larger Max Bet Percentage.",
                    TripStakeBox::MaxBetPercentage,
                    false},
        RefusalCase{{"24", "365", "32767", "100", "1"},
                    "These Hours Per Day, Number of Days and Max Bet Percentage come to 876,000 "
                    "hands at the Maximum Bet, too many at $32,767 for a stake to be worked "
                    "out.\nPlease enter a Maximum Bet of at most $2,451, or fewer hours or days.",
                    TripStakeBox::MaxBet,
                    false},
        RefusalCase{{"24", "365", "2451", "100", "1"}, nullptr, TripStakeBox::Hours, false},
        RefusalCase{{"4", "3", "99999", "40", "1"},
                    "Please enter a Maximum Bet of at most $32,767.",
                    TripStakeBox::MaxBet,
                    false},
        RefusalCase{{"4abc", "3", "25", "40", "1"},
                    "Please enter a whole number only.",
                    TripStakeBox::Hours,
                    false},
        RefusalCase{{"4", "3", "25", "40", "1.6x"},
                    "Please enter a number only, e.g. 1.67",
                    TripStakeBox::Expectation,
                    false}));

TEST(TripStakeFaults, ImpossibleCalculationsRaiseFaultsInsteadOfCrashing) {
    // One hour, one day and half a percent round to no hands at all.
    EXPECT_THROW(calculateTripStake({"1", "1", "25", "0.5", "1"}), Fault);
    // A maximum bet beyond 16 bits, a bankroll beyond 32 bits, and pasted text.
    EXPECT_THROW(calculateTripStake({"4", "3", "99999", "40", "1"}), Fault);
    EXPECT_THROW(calculateTripStake({"24", "365", "32767", "100", "1"}), Fault);
    EXPECT_THROW(calculateTripStake({"4abc", "3", "25", "40", "1"}), Fault);
}

TEST(TripStakeLeadingValue, ReadsTheNumberAtTheStart) {
    EXPECT_EQ(leadingValue("12abc"), 12);
    EXPECT_EQ(leadingValue("abc"), 0);
    EXPECT_EQ(leadingValue(" 1.5.2"), 1.5);
    EXPECT_EQ(leadingValue("-3"), -3);
}

} // namespace
} // namespace brelvan::players
