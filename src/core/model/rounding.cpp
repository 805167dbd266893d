#include "core/model/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace brelvan {

namespace {

// Adds one unit to the last digit of a digit string, carrying to the left.
void incrementDigits(std::string& digits) {
    // The trailing nines turn to zeros and carry into the digit before them, or into a new
    // leading digit when every digit is a nine.
    const std::size_t last = digits.find_last_not_of('9');
    const std::size_t firstNine = last == std::string::npos ? 0 : last + 1;
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(firstNine), digits.end(), '0');
    if (last == std::string::npos) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[last];
    }
}

} // namespace

std::string roundToWhole(double value, int decimals) {
    if (value == 0.0) {
        return "0";
    }
    if (!std::isfinite(value) || decimals < 0) {
        return std::to_string(value);
    }
    // The shortest decimal text that reads back as the value, so that 2.675 rounds as the
    // user sees it and not as its nearest binary fraction.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc()) {
        return std::to_string(value);
    }
    const std::string text(buffer, end);
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    const bool roundUp = fraction.size() > static_cast<std::size_t>(decimals) &&
                         fraction[static_cast<std::size_t>(decimals)] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        incrementDigits(digits);
    }
    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(whole.size());

    whole.erase(0, whole.find_first_not_of('0'));
    const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    std::string result = (value < 0 && !isZero) ? "-" : "";
    result += whole;
    if (decimals > 0) {
        result += "." + fraction;
    }
    if (result.empty()) {
        return "0";
    }
    return result;
}

std::int32_t roundHalfEven(double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::int32_t halfOfAmount(std::int32_t amount) {
    const std::int32_t half = amount / 2;
    const bool odd = amount % 2 != 0;
    if (!odd || half % 2 == 0) {
        return half;
    }
    return amount > 0 ? half + 1 : half - 1;
}

} // namespace brelvan
