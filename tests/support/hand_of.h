#pragma once

#include "core/model/hand.h"

#include <initializer_list>

namespace brelvan::test {

// A hand of these ranks (1 the Ace .. 13 the King), all Clubs.
inline Hand handOf(std::initializer_list<int> ranks) {
    Hand hand;
    for (const int rank : ranks) {
        hand.add(makeCard(rank, 1));
    }
    return hand;
}

} // namespace brelvan::test
