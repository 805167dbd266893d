#include "core/training/training_mode.h"

#include "core/settings/file_ops.h"

namespace brelvan::training {

std::optional<std::string> UseStrategy(settings::RulesAndOptions& rules,
                                       const settings::SettingsStores& stores) {
    const std::string title = settings::FileBaseName(rules.BasicStrategy.string());
    if (title.empty()) {
        return std::nullopt;
    }
    rules.TrainingMode = true;
    // The strategy is always stored as a file of the Data folder; both in one write.
    stores.main.SaveSettings(
        "Options", {{"TrainingMode", true}, {"BasicStrategy", "\\DATA\\" + title + ".KVS"}});
    if (rules.LoggingMode) {
        return "Error Logging";
    }
    return rules.CountingMode ? "Basic/Counting" : "Basic";
}

std::string computedStrategyName(const settings::RulesAndOptions& rules) {
    std::string name = "Computed \u2014 " + std::to_string(rules.NumDecks) +
                       (rules.NumDecks == 1 ? " Deck" : " Decks");
    name += rules.HitSoft17 ? " H17" : " S17";
    if (rules.DoubleDownAfterSplit) {
        name += " DAS";
    }
    if (rules.Surrender == settings::SurrenderRule::Late) {
        name += " LS";
    }
    return name;
}

std::string StopUsingStrategy(settings::RulesAndOptions& rules,
                              const settings::SettingsStores& stores, StrategyTables& tables) {
    rules.TrainingMode = false;
    rules.LoggingMode = false;
    rules.BasicStrategy.clear();
    tables.clear();
    stores.main.SaveSetting("Options", "TrainingMode", false);
    stores.gameOptions.SaveTrueFalseSetting("Options", "LoggingMode", false);
    return rules.CountingMode ? "Counting" : "OFF";
}

std::string strategyNameLine(const std::filesystem::path& file) {
    const std::string title = settings::FileBaseName(file.string());
    return "Name: " + (title.empty() ? std::string("None") : title);
}

} // namespace brelvan::training
