#pragma once

#include "core/rules/strategy_tables.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include <optional>
#include <string>

namespace brelvan::training {

inline constexpr const char* NoStrategyToUse =
    "You must Open a Basic Strategy or Save the current Strategy before you can enter "
    "Training Mode.";

// Training Mode on with the current strategy file, remembered in the main settings file.
// Returns the Training line's new text, or nothing when there is no strategy file to use.
std::optional<std::string> useStrategy(settings::Settings& rules,
                                       const settings::SettingsStores& stores);

// The name a strategy computed for the house rules is offered under, which says what it was
// computed for: "Computed — 6 Decks H17 DAS".
std::string computedStrategyName(const settings::Settings& rules);

// Training Mode and error logging off, the tables emptied; the settings files remember it.
// Returns the Training line's new text.
std::string stopUsingStrategy(settings::Settings& rules, const settings::SettingsStores& stores,
                              StrategyTables& tables);

// "Name: " and the strategy file's title, or "Name: None".
std::string strategyNameLine(const std::filesystem::path& file);

} // namespace brelvan::training
