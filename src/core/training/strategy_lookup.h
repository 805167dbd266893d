#pragma once

#include "core/model/card.h"
#include "core/model/hand.h"
#include "core/rules/strategy_tables.h"
#include "core/settings/settings.h"

#include <string>

namespace brelvan::training {

enum class HandKind { Hard, Soft, Pair };

// Where a hand is found in a basic strategy, and the code found there.
struct StrategyLookup {
    HandKind kind = HandKind::Hard;
    bool pairByValue = false; // two ten-valued cards of different names
    int total = 0;            // the soft total of a soft hand, the hard total otherwise
    int row = 0;              // 0 when the hand needs no table: hard below 8 or above 17
    StrategyTable table = StrategyTable::Hard;
    StrategyCode code = StrategyCode::Stand; // the cell's code, or Hit / Stand for a hand
                                             // without a row
};

bool holdsAce(const Hand& hand);

// A pair is two cards of equal value with the same name, or of any name when the house
// splits by value; otherwise a hand with an Ace whose soft total is at most 21 is soft.
StrategyLookup lookUpHand(const StrategyTables& tables, const Hand& hand, const Card& upCard,
                          SplitRule splitBase);

// The play a code recommends: its first play when that play is possible, else its fallback.
Play recommendedPlay(StrategyCode code, bool firstPossible);

// Which plays the moment allows; a code's first play is possible when it is allowed.
struct AllowedPlays {
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
};
bool playPossible(StrategyCode code, const AllowedPlays& allowed);

// "Hit", "Stood", "Doubled", "Split", "Surrendered"; empty for any other code.
std::string playWord(const std::string& play);
// The Training line's word for a play: "Hit", "Stand", "Double Down", "Split", "Surrender";
// empty for any other code.
std::string trainingLineWord(const std::string& play);

} // namespace brelvan::training
