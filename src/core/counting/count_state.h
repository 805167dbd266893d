#pragma once

#include <array>
#include <cstdint>

namespace brelvan {

// The running count and the counting system's values, shared by the shoe and the table.
struct CountState {
    std::int16_t startCount = 0;
    std::int32_t runningCount = 0;
    // The counting system's value of a card, by its blackjack value 1..10.
    std::array<std::int16_t, 11> values{};

    std::int16_t valueOf(int cardValue) const {
        return (cardValue >= 1 && cardValue <= 10) ? values[static_cast<std::size_t>(cardValue)]
                                                   : 0;
    }
};

} // namespace brelvan
