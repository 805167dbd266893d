#include "core/counting/remaining_decks.h"

#include "core/model/rounding.h"

#include <cmath>

namespace brelvan::counting {

double remainingDecks(int cardsRemaining) {
    const double decks = static_cast<double>(cardsRemaining) / 52.0;
    const double whole = std::floor(decks);
    // The fraction in whole hundredths, so that the bands below meet without gaps.
    const int hundredths = roundHalfEven((decks - whole) * 100.0);
    if (decks >= 6.0) {
        return hundredths >= 50 ? whole + 1.0 : whole;
    }
    if (decks >= 2.0) {
        if (hundredths >= 66) {
            return whole + 1.0;
        }
        return hundredths >= 34 ? whole + 0.5 : whole;
    }
    if (hundredths >= 89) {
        return whole + 1.0;
    }
    if (hundredths >= 63) {
        return whole + 0.75;
    }
    return hundredths >= 37 ? whole + 0.5 : whole + 0.25;
}

std::int32_t trueCount(std::int32_t runningCount, int cardsRemaining) {
    return roundHalfEven(static_cast<double>(runningCount) / remainingDecks(cardsRemaining));
}

std::string countLineText(std::int32_t runningCount, int cardsRemaining) {
    return std::to_string(runningCount) + " / " +
           std::to_string(trueCount(runningCount, cardsRemaining));
}

} // namespace brelvan::counting
