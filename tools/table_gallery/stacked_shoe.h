#pragma once

#include "core/model/random_source.h"

#include <deque>
#include <string>
#include <vector>

namespace brelvan::gallery {

// A random source that makes the next shuffle of a shoe put chosen cards on top. Cards are
// named by rank and, optionally, suit: "10H", "AS", "K" (a King of any suit). Past the queued
// numbers it gives seeded ones.
class StackedShoe : public RandomSource {
public:
    double uniform() override;
    void stack(int numDecks, const std::vector<std::string>& topCards);

private:
    std::deque<double> queued_;
    StandardRandom rest_{20240611};
};

} // namespace brelvan::gallery
