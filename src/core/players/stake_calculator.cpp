/*
 * Works out the bankroll a trip needs and its risk of ruin from five typed boxes.
 * validateTripStake first judges each box by the number its text starts with (leadingValue).
 * checkCalculable then parses the whole texts with the converters calculateTripStake uses and
 * refuses what cannot be computed. calculateTripStake expects inputs that pass and throws a Fault
 * otherwise. grouped and dollars format the numbers in refusals, and ruinText formats the ruin
 * chance.
 */
#include "core/players/stake_calculator.h"

#include "core/shell/fault.h"
#include "core/util/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace brelvan::players {

namespace {

// Divides the expectation and the hand count in the ruin formula, and scales the advantage's
// correction term.
constexpr double HandsPerHourShare = 1.1;
// The fault number of a division by zero.
constexpr std::int32_t DivisionByZero = 11;

// Hours, days and the maximum bet are read as 16-bit whole numbers.
std::int16_t wholeNumber(const std::string& text) {
    return text::toInt16(text);
}

float single(const std::string& text) {
    const double value = text::toDouble(text);
    // Values beyond the float range raise an Overflow Fault instead of becoming infinity.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        throw Fault(fault_code::Overflow, "Overflow");
    }
    return static_cast<float>(value);
}

// The hands played at the maximum bet: hours x days x percentage, halves to even.
double handsAtMaxBet(std::int16_t hours, std::int16_t days, float percentage) {
    // The product is taken in float, and with the default rounding mode nearbyint takes halves to
    // even: 5 hours, 1 day and 2.5 give 12.5, so 12. The percentage is not divided by 100: 8
    // hours, 5 days and 40 give 1600.
    return std::nearbyint(static_cast<float>(hours) * static_cast<float>(days) * percentage);
}

// Whether the whole text of a box reads as a number (pasted text may not).
template <class Convert> bool readsAsNumber(const std::string& text, Convert convert) {
    try {
        convert(text);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

// 876000 reads "876,000".
std::string grouped(std::int64_t count) {
    std::string digits = std::to_string(count);
    // Commas go in from the right every three digits: 1234567 gets one before "567" and then one
    // before "234", giving "1,234,567".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

std::string dollars(std::int64_t amount) {
    return "$" + grouped(amount);
}

// What the calculation itself cannot do with inputs that each look right: boxes whose text is
// no number, a maximum bet too large to hold, no hands at all, a bankroll too large to hold.
std::optional<TripStakeRefusal> checkCalculable(const TripStakeInputs& in) {
    const std::pair<const std::string*, TripStakeBox> wholeBoxes[] = {
        {&in.hours, TripStakeBox::Hours},
        {&in.days, TripStakeBox::Days},
        {&in.maxBet, TripStakeBox::MaxBet}};
    for (const auto& [text, box] : wholeBoxes) {
        // Whole boxes are parsed here by toInt32, not by leadingValue, so the text itself must
        // read as a number.
        if (!readsAsNumber(*text, text::toInt32)) {
            return TripStakeRefusal{"Please enter a whole number only.", box};
        }
    }
    const std::pair<const std::string*, TripStakeBox> decimalBoxes[] = {
        {&in.maxBetPercentage, TripStakeBox::MaxBetPercentage},
        {&in.expectation, TripStakeBox::Expectation}};
    for (const auto& [text, box] : decimalBoxes) {
        if (!readsAsNumber(*text, single)) {
            return TripStakeRefusal{"Please enter a number only, e.g. 1.67", box};
        }
    }
    const std::int32_t maxBet = text::toInt32(in.maxBet);
    // calculateTripStake reads the maximum bet as int16, so 32767 is its limit.
    if (maxBet > std::numeric_limits<std::int16_t>::max()) {
        return TripStakeRefusal{"Please enter a Maximum Bet of at most " +
                                    dollars(std::numeric_limits<std::int16_t>::max()) + ".",
                                TripStakeBox::MaxBet};
    }
    const double hands =
        handsAtMaxBet(wholeNumber(in.hours), wholeNumber(in.days), single(in.maxBetPercentage));
    // Small values can round to nothing: 1 hour, 1 day and 0.4 give 0.4, which rounds to 0 hands.
    if (hands == 0) {
        return TripStakeRefusal{
            "These Hours Per Day, Number of Days and Max Bet Percentage come to no hands at the "
            "Maximum Bet at all, so there is no stake to work out.\nPlease enter more hours or "
            "days, or a larger Max Bet Percentage.",
            TripStakeBox::MaxBetPercentage};
    }
    // The largest bet whose bankroll, hands times bet, still fits in int32: 876,000 hands give
    // 2147483647 / 876000 = 2451.47, so at most $2,451.
    const double largestBet = std::floor(std::numeric_limits<std::int32_t>::max() / hands);
    if (maxBet > largestBet) {
        return TripStakeRefusal{
            "These Hours Per Day, Number of Days and Max Bet Percentage come to " +
                grouped(static_cast<std::int64_t>(hands)) +
                " hands at the Maximum Bet, too many at " + dollars(maxBet) +
                " for a stake to be worked out.\nPlease enter a Maximum Bet of at most " +
                dollars(static_cast<std::int64_t>(largestBet)) + ", or fewer hours or days.",
            TripStakeBox::MaxBet};
    }
    return std::nullopt;
}

} // namespace

double leadingValue(std::string_view text) {
    std::string_view s = text::trim(text);
    std::size_t end = 0;
    // One optional sign, then digits with at most one point: "12.5.3x" reads as 12.5, "1e5" reads
    // as 1, and "-" or "" read as 0 through strtod.
    if (end < s.size() && (s[end] == '+' || s[end] == '-')) {
        ++end;
    }
    bool point = false;
    while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || (s[end] == '.' && !point))) {
        point = point || s[end] == '.';
        ++end;
    }
    const std::string number(s.substr(0, end));
    return std::strtod(number.c_str(), nullptr);
}

std::optional<TripStakeRefusal> validateTripStake(const TripStakeInputs& in) {
    const double hours = leadingValue(in.hours);
    const double days = leadingValue(in.days);
    const double percentage = leadingValue(in.maxBetPercentage);
    const double expectation = leadingValue(in.expectation);
    if (hours == 0) {
        return TripStakeRefusal{"You must enter a Value for Hours Per Day.", TripStakeBox::Hours};
    }
    // Range refusals set emptyBox; refusals for a missing value only focus the box.
    if (hours > 24) {
        return TripStakeRefusal{"You can't play more than 24 Hours Per Day.", TripStakeBox::Hours,
                                true};
    }
    if (days == 0) {
        return TripStakeRefusal{"You must enter a Value for Number of Days.", TripStakeBox::Days};
    }
    if (days > 365) {
        return TripStakeRefusal{"Please enter a value less than 365.", TripStakeBox::Days, true};
    }
    // A negative percentage is refused with a hint on the expected form before the 1 to 100 check.
    if (percentage < 0) {
        return TripStakeRefusal{"Please enter your Percentage of Max Bets as follows...\n"
                                "e.g. 40 not .40",
                                TripStakeBox::MaxBetPercentage, true};
    }
    if (percentage == 0 || percentage > 100) {
        return TripStakeRefusal{"Please enter a Percentage between 1 and 100.\n",
                                TripStakeBox::MaxBetPercentage, true};
    }
    if (expectation < 0 || expectation > 100) {
        return TripStakeRefusal{"Please enter a value between 0 and 100.\n",
                                TripStakeBox::Expectation, true};
    }
    if (leadingValue(in.maxBet) == 0) {
        return TripStakeRefusal{"You must enter a Maximum Bet.", TripStakeBox::MaxBet};
    }
    return checkCalculable(in);
}

TripStake calculateTripStake(const TripStakeInputs& in) {
    const std::int16_t hours = wholeNumber(in.hours);
    const std::int16_t days = wholeNumber(in.days);
    const float percentage = single(in.maxBetPercentage);
    // The expectation box holds a percentage: 1.67 becomes 0.0167.
    const float expectation = single(in.expectation) / 100.0F;
    const std::int16_t maxBet = wholeNumber(in.maxBet);

    const double hands = handsAtMaxBet(hours, days, percentage);
    // validateTripStake refuses zero hands with a message; this guards direct calls.
    if (hands == 0) {
        throw Fault(DivisionByZero,
                    "Division by zero: these hours, days and percentage give no hands at all.");
    }
    const double d = expectation / HandsPerHourShare;
    TripStake result;
    // An expectation of 0 makes d 0 and the base 1, so the ruin is 1 whatever the hands.
    result.ruin = static_cast<float>(std::pow((1 - d) / (1 + d), hands / HandsPerHourShare));
    const double bankroll = hands * maxBet;
    // checkCalculable's largestBet check keeps hands times bet within int32 for validated inputs.
    if (bankroll > std::numeric_limits<std::int32_t>::max()) {
        throw Fault(fault_code::Overflow, "Overflow: the bankroll of this trip is too large.");
    }
    const auto advantage =
        static_cast<float>(expectation - 2 * HandsPerHourShare / std::sqrt(hands));
    // The advantage's sign is dropped. With 1600 hands the correction is 2.2 / 40 = 0.055, so an
    // expectation of 0.0167 gives 0.0383. A $100 bet gives a bankroll of 160000 and a stake of
    // 6128.
    const double stake = std::nearbyint(std::fabs(static_cast<double>(advantage)) * bankroll);
    if (stake > std::numeric_limits<std::int32_t>::max()) {
        throw Fault(fault_code::Overflow, "Overflow: the stake of this trip is too large.");
    }
    result.stake = static_cast<std::int32_t>(stake);
    return result;
}

std::string ruinText(float ruin) {
    // Only an exact 0 gives "0%"; a tiny ruin such as 1e-12 prints as "0.0000000%".
    if (ruin == 0) {
        return "0%";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7f%%", static_cast<double>(ruin) * 100);
    return buffer;
}

} // namespace brelvan::players
