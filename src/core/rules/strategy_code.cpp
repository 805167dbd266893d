/*
 * Translates strategy codes to and from their stored text and to the plays they stand for. Each
 * code has a first play and a play to fall back on when the first is refused. Forward lookups
 * index a table laid out in the enum's order, and reverse lookups search StrategyCodes.
 */
#include "core/rules/strategy_code.h"

#include <algorithm>
#include <cstddef>

namespace brelvan {

namespace {

struct CodeFacts {
    std::string_view stored;
    Play first;
    Play fallback;
};

// In the order of the enum.
constexpr std::array<CodeFacts, 8> Facts = {{
    {"S", Play::Stand, Play::Stand},
    {"H", Play::Hit, Play::Hit},
    {"Ds", Play::DoubleDown, Play::Stand},
    {"Dh", Play::DoubleDown, Play::Hit},
    {"Ph", Play::Split, Play::Hit},
    {"Ps", Play::Split, Play::Stand},
    {"Rh", Play::Surrender, Play::Hit},
    {"Rs", Play::Surrender, Play::Stand},
}};

const CodeFacts& factsOf(StrategyCode code) {
    return Facts[static_cast<std::size_t>(code)];
}

} // namespace

std::string_view storedCode(StrategyCode code) {
    return factsOf(code).stored;
}

// The match is exact and case-sensitive, so "ds" finds nothing and gives nullopt.
std::optional<StrategyCode> strategyCodeNamed(std::string_view text) {
    for (const StrategyCode code : StrategyCodes) {
        if (storedCode(code) == text) {
            return code;
        }
    }
    return std::nullopt;
}

Play firstPlay(StrategyCode code) {
    return factsOf(code).first;
}

Play fallbackPlay(StrategyCode code) {
    return factsOf(code).fallback;
}

// DoubleDown with hit beating stand finds Dh. Hit and Stand map straight to their own codes, whose
// fallback is themselves.
StrategyCode strategyCodeFor(Play play, bool hitBeatsStand) {
    const Play fallback = hitBeatsStand ? Play::Hit : Play::Stand;
    if (play == Play::Hit || play == Play::Stand) {
        return play == Play::Hit ? StrategyCode::Hit : StrategyCode::Stand;
    }
    const auto found =
        std::find_if(StrategyCodes.begin(), StrategyCodes.end(), [&](StrategyCode code) {
            return firstPlay(code) == play && fallbackPlay(code) == fallback;
        });
    return *found;
}

StrategyCode nextStrategyCode(StrategyCode code, bool forward) {
    const auto count = StrategyCodes.size();
    const auto at = static_cast<std::size_t>(
        std::find(StrategyCodes.begin(), StrategyCodes.end(), code) - StrategyCodes.begin());
    // Stepping back adds count - 1 instead of subtracting, so the unsigned index never goes below
    // zero; from the first code it wraps to the last.
    return StrategyCodes[(at + (forward ? 1 : count - 1)) % count];
}

} // namespace brelvan
