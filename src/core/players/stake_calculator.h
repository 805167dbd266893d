#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brelvan::players {

// The boxes of the trip stake calculator, as typed (a full stop for decimals).
struct TripStakeInputs {
    std::string hours;
    std::string days;
    std::string maxBet;
    std::string maxBetPercentage;
    std::string expectation;
};

enum class TripStakeBox { Hours, Days, MaxBet, MaxBetPercentage, Expectation };

// Why the calculation cannot start: the message, the box to focus and whether to empty it.
struct TripStakeRefusal {
    std::string message;
    TripStakeBox box;
    bool emptyBox = false;
};

// The first input the calculation refuses, judging each box by the number its text starts
// with (none reads as 0); then what cannot be worked out from inputs that each look right
// (text that is no number, no hands at the maximum bet, a stake too large to hold), each
// refused with what would work instead.
std::optional<TripStakeRefusal> validateTripStake(const TripStakeInputs& inputs);

struct TripStake {
    std::int32_t stake = 0;
    // The chance of losing the whole stake, 0 to 1.
    float ruin = 0;
};

// The stake a trip needs and its risk of ruin, in single precision, for inputs that
// validateTripStake accepts (others raise a Fault).
TripStake calculateTripStake(const TripStakeInputs& inputs);

// "0%" for no risk at all, else the percentage with seven decimals: "0.0001759%".
std::string ruinText(float ruin);

// The number at the start of a text: "12abc" gives 12, "abc" gives 0.
double leadingValue(std::string_view text);

} // namespace brelvan::players
