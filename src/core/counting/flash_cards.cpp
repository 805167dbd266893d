#include "core/counting/flash_cards.h"

#include "core/model/rounding.h"

namespace brelvan::counting {

int countDownInterval(int seconds, int cardsPerFlip) {
    return roundHalfEven(static_cast<double>(seconds) * cardsPerFlip / 52.0 * 1000.0);
}

} // namespace brelvan::counting
