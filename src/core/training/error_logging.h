#pragma once

#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include <optional>
#include <string>

namespace brelvan::training {

inline constexpr const char* NoStrategyForLogging =
    "You must have a Basic Strategy defined before you can enter Logging Mode.\n"
    "Please Select a Basic Strategy.";

// Error logging on, remembered in the game options. Returns the Training line's new text,
// or nothing (and no change) when Training Mode is off.
std::optional<std::string> startLogging(settings::Settings& rules,
                                        const settings::SettingsStores& stores);

// Error logging off, remembered in the game options. Returns the Training line's new text.
std::string stopLogging(settings::Settings& rules, const settings::SettingsStores& stores);

void saveLoggingMode(const settings::Settings& rules, const settings::SettingsStores& stores);

} // namespace brelvan::training
