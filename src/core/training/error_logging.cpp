#include "core/training/error_logging.h"
#include "core/settings/stored_names.h"

namespace brelvan::training {

void saveLoggingMode(const settings::Settings& rules, const settings::SettingsStores& stores) {
    stores.gameOptions.saveTrueFalseSetting(
        settings::sections::Options, settings::keys::LoggingMode, rules.options.errorLogging);
}

std::optional<std::string> startLogging(settings::Settings& rules,
                                        const settings::SettingsStores& stores) {
    if (!rules.selections.trainingMode) {
        return std::nullopt;
    }
    rules.options.errorLogging = true;
    saveLoggingMode(rules, stores);
    return "Error Logging";
}

std::string stopLogging(settings::Settings& rules, const settings::SettingsStores& stores) {
    rules.options.errorLogging = false;
    saveLoggingMode(rules, stores);
    if (rules.selections.trainingMode) {
        return rules.selections.countingMode ? "Basic/Counting" : "Basic";
    }
    return rules.selections.countingMode ? "Counting" : "Off";
}

} // namespace brelvan::training
