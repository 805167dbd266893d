#pragma once

#include "core/analysis/shoe.h"
#include "core/rules/play.h"

#include <array>
#include <string>

namespace brelvan::analysis {

// The three strategy tables as the strategy window and the ".KVS" files hold them: 100 cells
// each, row by row from the top, columns the dealer's up card 2 to 10 then Ace.
struct StrategyTables {
    std::array<std::string, 100> hard;
    std::array<std::string, 100> soft;
    std::array<std::string, 100> pairs;
};

// Column 0..9 of an up card: 2 to 10, then the Ace last.
inline int columnOf(int upCard) {
    return upCard == AceIndex ? 9 : upCard - 1;
}
// Hard rows hold totals 17 down to 8.
inline int hardRow(int total) {
    return 17 - total;
}
// Soft rows: AA (soft 12) first, then soft 21 down to soft 13.
inline int softRow(int softTotal) {
    return softTotal == 12 ? 0 : 22 - softTotal;
}
// Pair rows: AA, TT, 99 down to 22.
inline int pairRow(int card) {
    return card == AceIndex ? 0 : 10 - card;
}
inline int cellOf(int row, int column) {
    return row * 10 + column;
}

// A play code: the play, then the better of hit and stand for when it cannot be made.
std::string playCode(Play play, bool hitBeatsStand);

// What a code asks for when every play is possible, and the plain hit or stand to fall back
// on; an unknown code stands.
Play firstPlay(const std::string& code);
Play fallbackPlay(const std::string& code);

} // namespace brelvan::analysis
