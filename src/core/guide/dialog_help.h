#pragma once

#include "core/guide/placement.h"

#include <span>
#include <string_view>

namespace brelvan::guide {

class Character;

// The windows whose help image has the guide explain them.
enum class HelpDialog {
    HouseRules,
    GameOptions,
    PlaySets,
    Strategy,
    Drills,
    CardCounting,
    FlashCards,
    Bank,
    StakeCalculator,
};

// One request after the window's animation: the guide plays an animation or says a sentence.
struct HelpStep {
    enum class Kind { Play, Speak };
    Kind kind = Kind::Speak;
    std::string_view text;
};

struct DialogHelp {
    std::string_view faultTag; // under which a fault in the window's help is reported
    HelpPlacement placement = HelpPlacement::Centred;
    std::string_view animation;      // played once the guide has appeared
    std::string_view peedyAnimation; // Peedy's own animation instead, where he has one
    std::span<const HelpStep> steps;
};

// The help of one window: what the guide says and does, and where.
const DialogHelp& dialogHelp(HelpDialog dialog);

// The animation the chosen character (`agentChar`, 1 Merlin .. 4 Genie) plays on appearing.
std::string_view helpAnimation(const DialogHelp& help, int agentChar);

// Queues one window's help on the character: placed on the window, shown, the window's
// animation, every step in order, hidden. `agentChar` is the chosen character's number.
void queueDialogHelp(Character& character, const DialogHelp& help, int agentChar,
                     const ScreenRect& dialog);

} // namespace brelvan::guide
