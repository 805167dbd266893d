#pragma once

#include "core/settings/ini_file.h"
#include "core/settings/settings.h"

#include <filesystem>
#include <string>

namespace brelvan::settings {

class SettingSteps;

// Reads every house-rule key of the store into the record: an absent key gives the house
// default, a value out of range is noted on `steps` and gives the default too.
void readHouseRuleKeys(SettingSteps& steps, const IniFile& store, Settings& rules);

// Writes every house-rule key in the order house-rules files keep them, with the three keys
// the table never uses written as 0. Returns whether the file holds them.
bool writeHouseRuleKeys(const IniFile& store, const Settings& rules);

// The player's estimated advantage under the house rules with `decks` decks, in percent,
// kept in single precision as it is worked out, one rule at a time.
float advantageEstimate(const HouseRules& rules, int decks);

// "Advantage: 00.32 (1 Decks)": the estimate to two decimals, at least two digits before the
// point, a minus sign only for a figure that shows below zero.
std::string advantageLine(const HouseRules& rules, int decks);

// "Name: " and the base name of the chosen house-rules file, or "Name: Current" without one.
std::string houseRulesNameLine(const std::filesystem::path& houseRules);

// Copies the house rules and the choice of house-rules file from one record to another: what
// the house-rules window changes, and what its Cancel puts back.
void copyHouseRules(const Settings& from, Settings& to);

// The house-rules file as the main settings file stores it: "\DATA\" + base name + ".HRL".
std::string storedHouseRules(const std::filesystem::path& houseRules);

} // namespace brelvan::settings
