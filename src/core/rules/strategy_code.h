#pragma once

#include "core/rules/play.h"

#include <array>
#include <optional>
#include <string_view>

namespace brelvan {

// What a cell of a basic strategy says: the play to make, and for a double, a split or a
// surrender the plain hit or stand to make when that play is not possible.
enum class StrategyCode {
    Stand,
    Hit,
    DoubleElseStand,
    DoubleElseHit,
    SplitElseHit,
    SplitElseStand,
    SurrenderElseHit,
    SurrenderElseStand,
};

// Every code, in the order a click on a strategy cell steps through them.
inline constexpr std::array<StrategyCode, 8> StrategyCodes = {
    StrategyCode::Stand,
    StrategyCode::Hit,
    StrategyCode::DoubleElseStand,
    StrategyCode::DoubleElseHit,
    StrategyCode::SplitElseHit,
    StrategyCode::SplitElseStand,
    StrategyCode::SurrenderElseHit,
    StrategyCode::SurrenderElseStand,
};

// The code as strategy files store it and the strategy window shows it: "S", "H", "Ds",
// "Dh", "Ph", "Ps", "Rh", "Rs".
std::string_view storedCode(StrategyCode code);
// The code a stored text names, matched exactly; nothing for any other text.
std::optional<StrategyCode> strategyCodeNamed(std::string_view text);

// The play the code asks for when every play is possible.
Play firstPlay(StrategyCode code);
// The plain hit or stand to make when the first play is not possible.
Play fallbackPlay(StrategyCode code);
// The code of a play, with the better of hit and stand to fall back on.
StrategyCode strategyCodeFor(Play play, bool hitBeatsStand);

// The code one click further on in StrategyCodes, or one click back, round again at the ends.
StrategyCode nextStrategyCode(StrategyCode code, bool forward);

} // namespace brelvan
