#pragma once

#include "core/analysis/rules.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"

#include <cstdint>

namespace brelvan::analysis {

// The analyser's rules from the house rules and deck count of the settings record. A value
// outside its legal range throws std::invalid_argument naming the key.
Rules rulesFromSettings(const settings::Settings& record);

// The table settles in whole units: a blackjack on an odd bet wins its 3 to 2 rounded up (a
// bet of 5 wins 8), a surrender keeps half the bet rounded half to even (a bet of 5 keeps 2).
// Sets what a blackjack wins and a surrender loses per unit for a bet of that size.
void roundPayoutsForBet(Rules& rules, std::int32_t bet);

// What the table pays on a bet, in whole units.
struct WholePayouts {
    std::int32_t blackjackWins = 0;
    std::int32_t surrenderKeeps = 0;
};
WholePayouts wholePayoutsForBet(std::int32_t bet);

// Whether a blackjack pays exactly 3 to 2 and a surrender keeps exactly half the bet.
bool paysAsUsual(const Rules& rules);

// Reads section "House Rules" of a house-rules file into the record's house-rule fields;
// absent keys take the house defaults. A value that is not a number throws.
void readHouseRules(const settings::IniFile& file, settings::Settings& record);

} // namespace brelvan::analysis
