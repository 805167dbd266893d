#include "core/training/error_logging.h"

namespace brelvan::training {

void saveLoggingMode(const settings::RulesAndOptions& rules,
                     const settings::SettingsStores& stores) {
    stores.gameOptions.SaveTrueFalseSetting("Options", "LoggingMode", rules.LoggingMode);
}

std::optional<std::string> StartLogging(settings::RulesAndOptions& rules,
                                        const settings::SettingsStores& stores) {
    if (!rules.TrainingMode) {
        return std::nullopt;
    }
    rules.LoggingMode = true;
    saveLoggingMode(rules, stores);
    return "Error Logging";
}

std::string StopLogging(settings::RulesAndOptions& rules, const settings::SettingsStores& stores) {
    rules.LoggingMode = false;
    saveLoggingMode(rules, stores);
    if (rules.TrainingMode) {
        return rules.CountingMode ? "Basic/Counting" : "Basic";
    }
    return rules.CountingMode ? "Counting" : "Off";
}

} // namespace brelvan::training
