#include "core/training/error_logging.h"
#include "core/settings/stored_names.h"

namespace brelvan::training {

void saveLoggingMode(const settings::Settings& rules, const settings::SettingsStores& stores) {
    stores.gameOptions.SaveTrueFalseSetting(
        settings::sections::Options, settings::keys::LoggingMode, rules.options.errorLogging);
}

std::optional<std::string> StartLogging(settings::Settings& rules,
                                        const settings::SettingsStores& stores) {
    if (!rules.selections.trainingMode) {
        return std::nullopt;
    }
    rules.options.errorLogging = true;
    saveLoggingMode(rules, stores);
    return "Error Logging";
}

std::string StopLogging(settings::Settings& rules, const settings::SettingsStores& stores) {
    rules.options.errorLogging = false;
    saveLoggingMode(rules, stores);
    if (rules.selections.trainingMode) {
        return rules.selections.countingMode ? "Basic/Counting" : "Basic";
    }
    return rules.selections.countingMode ? "Counting" : "Off";
}

} // namespace brelvan::training
