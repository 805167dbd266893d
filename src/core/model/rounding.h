#pragma once

#include <cstdint>
#include <string>

namespace brelvan {

// The value rounded to `decimals` places, halves away from zero, as text without leading
// zero: roundToWhole(62.5, 0) is "63", roundToWhole(0.5, 2) is ".50", and 0 is "0".
std::string roundToWhole(double value, int decimals);

// Rounds to a whole number with halves to even (2.5 gives 2, 7.5 gives 8).
std::int32_t roundHalfEven(double value);

// Half of an amount of money, a half to the even neighbour (5 gives 2, 15 gives 8): what an
// insurance bet costs and a surrender keeps.
std::int32_t halfOfAmount(std::int32_t amount);

} // namespace brelvan
