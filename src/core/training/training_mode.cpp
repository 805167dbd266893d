/*
 * Switches Training Mode on and off, both in the in-memory settings and in the settings files, and
 * builds the texts that the Training line and the strategy name show. useStrategy and
 * stopUsingStrategy each change the Settings object first and then save to the stores. The texts
 * they return depend on counting mode and error logging as those stand after the change.
 */
#include "core/training/training_mode.h"

#include "core/settings/file_ops.h"
#include "core/settings/stored_names.h"

namespace brelvan::training {

std::optional<std::string> useStrategy(settings::Settings& rules,
                                       const settings::SettingsStores& stores) {
    const std::string title = settings::fileBaseName(rules.selections.strategyFile.string());
    // A selection with no usable file name leaves the settings unchanged and saves nothing.
    if (title.empty()) {
        return std::nullopt;
    }
    rules.selections.trainingMode = true;
    // The strategy is always stored as a file of the Data folder; both in one write.
    stores.main.saveSettings(settings::sections::Options,
                             {{settings::keys::TrainingMode, true},
                              {settings::keys::BasicStrategy, "\\DATA\\" + title + ".KVS"}});
    // Error logging takes precedence over counting mode in the returned text.
    if (rules.options.errorLogging) {
        return "Error Logging";
    }
    return rules.selections.countingMode ? "Basic/Counting" : "Basic";
}

std::string computedStrategyName(const settings::Settings& rules) {
    std::string name = "Computed \u2014 " + std::to_string(rules.options.decks) +
                       (rules.options.decks == 1 ? " Deck" : " Decks");
    // One deck, dealer stands on soft 17, no double after split and late surrender give "Computed
    // — 1 Deck S17 LS".
    name += rules.houseRules.dealerHitsSoft17 ? " H17" : " S17";
    if (rules.houseRules.doubleAfterSplit) {
        name += " DAS";
    }
    if (rules.houseRules.surrender == SurrenderRule::Late) {
        name += " LS";
    }
    return name;
}

std::string stopUsingStrategy(settings::Settings& rules, const settings::SettingsStores& stores,
                              StrategyTables& tables) {
    rules.selections.trainingMode = false;
    rules.options.errorLogging = false;
    rules.selections.strategyFile.clear();
    tables.clear();
    // Training mode is saved to the main store and the logging switch to the game options store,
    // so both files are written.
    stores.main.saveSetting(settings::sections::Options, settings::keys::TrainingMode, false);
    stores.gameOptions.saveTrueFalseSetting(settings::sections::Options,
                                            settings::keys::LoggingMode, false);
    // Counting mode is left as it was, so the line falls back to Counting or OFF.
    return rules.selections.countingMode ? "Counting" : "OFF";
}

std::string strategyNameLine(const std::filesystem::path& file) {
    const std::string title = settings::fileBaseName(file.string());
    return "Name: " + (title.empty() ? std::string("None") : title);
}

} // namespace brelvan::training
