#pragma once

#include "core/guide/guide_state.h"

#include <string>

namespace brelvan::app {

// The guide as the table window uses him: he speaks the table's messages and shows its
// one-time notices, each returning once he has done.
class TableGuide : public guide::GuideState {
public:
    // `text` may hold alternatives separated by "|"; with `pointAtBet` he points at the
    // betting spot.
    virtual void showMessage(const std::string& text, const std::string& animation,
                             bool pointAtBet) = 0;
    // Notice `number` (1..5), which the player can turn off.
    virtual void showNotice(const std::string& text, int number) = 0;
};

} // namespace brelvan::app
