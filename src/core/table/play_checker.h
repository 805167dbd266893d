#pragma once

#include "core/model/card.h"
#include "core/model/hand.h"
#include "core/rules/play.h"

namespace brelvan::table {

// Everything a check needs to know of the moment of the play: the hand, the dealer's up-card,
// and which plays the house rules and the money allow on this hand.
struct PlaySituation {
    const Hand& hand;
    const Card& dealerUpCard;
    int handCount = 1;
    bool mayDouble = false;
    bool maySplit = false;
    bool maySurrender = false;
    // Shift, Ctrl or Alt was held with the play: it goes through unchecked.
    bool overridden = false;
};

// How a play command is checked in Training Mode: as usual, or let through unchecked.
enum class PlayCheck { Checked, Overridden };

// In Training Mode every play at the table is checked before it is made; false refuses the
// play (the checker has explained why).
class PlayChecker {
public:
    virtual ~PlayChecker() = default;
    virtual bool checkPlay(Play play, const PlaySituation& situation) = 0;
};

} // namespace brelvan::table
