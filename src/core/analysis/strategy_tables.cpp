#include "core/analysis/strategy_tables.h"

namespace brelvan::analysis {

std::string playCode(Play play, bool hitBeatsStand) {
    switch (play) {
    case Play::Stand:
        return "S";
    case Play::Hit:
        return "H";
    case Play::DoubleDown:
        return hitBeatsStand ? "Dh" : "Ds";
    case Play::Split:
        return hitBeatsStand ? "Ph" : "Ps";
    case Play::Surrender:
        return hitBeatsStand ? "Rh" : "Rs";
    }
    return "S";
}

Play firstPlay(const std::string& code) {
    if (code.empty()) {
        return Play::Stand;
    }
    switch (code[0]) {
    case 'H':
        return Play::Hit;
    case 'D':
        return Play::DoubleDown;
    case 'P':
        return Play::Split;
    case 'R':
        return Play::Surrender;
    default:
        return Play::Stand;
    }
}

Play fallbackPlay(const std::string& code) {
    if (code.size() == 2) {
        return code[1] == 'h' ? Play::Hit : Play::Stand;
    }
    return code == "H" ? Play::Hit : Play::Stand;
}

} // namespace brelvan::analysis
