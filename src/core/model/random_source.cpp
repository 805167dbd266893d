/*
 * between maps uniform() onto a whole range. StandardRandom draws from a 64-bit Mersenne Twister,
 * seeded from random_device or from a given seed.
 */
#include "core/model/random_source.h"

#include <cmath>

namespace brelvan {

int RandomSource::between(int low, int high) {
    const int result = low + static_cast<int>(std::floor(uniform() * (high - low + 1)));
    // Guards the top of the range in case rounding gives a product equal to the count.
    return result > high ? high : result;
}

StandardRandom::StandardRandom()
    : engine_(std::random_device{}()) {}

StandardRandom::StandardRandom(unsigned long long seed)
    : engine_(seed) {}

double StandardRandom::uniform() {
    return distribution_(engine_);
}

} // namespace brelvan
