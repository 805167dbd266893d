#pragma once

#include "core/guide/placement.h"

#include <string>

namespace brelvan::guide {

class Character;

struct Message {
    std::string text;      // may hold "|" alternatives
    std::string animation; // "" for none
    bool gesture = false;  // point at the betting spot
};

// Queues one message on the character: placed beside the table, shown, the animation, the
// words, the animation's end (Merlin has "Return" forms; the others play it again), hidden.
// `agentChar` is the chosen character's number (1 Merlin .. 4 Genie).
void queueMessage(Character& character, const Message& message, int agentChar,
                  const ScreenRect& table);

} // namespace brelvan::guide
