/*
 * Tests switching Training Mode on and off. useStrategy and stopUsingStrategy change the Settings
 * in place, write the matching keys to the two settings stores, and return the label to show.
 * useStrategy returns nullopt when no strategy file is chosen. computedStrategyName is checked for
 * building a name from the deck count and the house rules a strategy depends on.
 */
#include "core/training/training_mode.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::training {
namespace {

class TrainingModeTest : public ::testing::Test {
protected:
    // Both stores point at files in a temporary folder, so a test can check whether a file was
    // created at all.
    TrainingModeTest() {
        stores.main.init(folder / "KVQ.DAT");
        stores.gameOptions.init(folder / "Options.DAT");
    }
    test::TempFolder folder;
    settings::SettingsStores stores;
    settings::Settings rules;
};

TEST_F(TrainingModeTest, UseRemembersTheStrategyAsAFileOfTheDataFolder) {
    rules.selections.strategyFile = "/home/ann/.local/share/brelvan/Data/Single Deck.KVS";
    EXPECT_EQ(useStrategy(rules, stores), "Basic");
    EXPECT_TRUE(rules.selections.trainingMode);
    EXPECT_EQ(stores.main.getSetting("Options", "BasicStrategy"), "\\DATA\\Single Deck.KVS");
    EXPECT_EQ(stores.main.getSetting("Options", "TrainingMode"), "True");

    rules.selections.countingMode = true;
    // Counting mode adds "/Counting" to the label, and error logging replaces the label entirely.
    EXPECT_EQ(useStrategy(rules, stores), "Basic/Counting");
    rules.options.errorLogging = true;
    EXPECT_EQ(useStrategy(rules, stores), "Error Logging");
}

TEST_F(TrainingModeTest, UseWithoutAStrategyFileRefusesAndChangesNothing) {
    EXPECT_EQ(useStrategy(rules, stores), std::nullopt);
    EXPECT_FALSE(rules.selections.trainingMode);
    // A refusal writes nothing; the main store's file is not even created.
    EXPECT_FALSE(std::filesystem::exists(folder / "KVQ.DAT"));
}

TEST_F(TrainingModeTest, StopUsingEmptiesTheTablesAndSwitchesLoggingOff) {
    StrategyTables tables;
    tables.setCell(StrategyTable::Pairs, 1, StrategyCode::SplitElseHit);
    rules.selections.trainingMode = true;
    rules.options.errorLogging = true;
    rules.selections.strategyFile = "/data/Data/Single Deck.KVS";
    EXPECT_EQ(stopUsingStrategy(rules, stores, tables), "OFF");
    EXPECT_FALSE(rules.selections.trainingMode);
    EXPECT_FALSE(rules.options.errorLogging);
    EXPECT_TRUE(rules.selections.strategyFile.empty());
    // Stopping clears the strategy cells as well as the settings.
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 1), std::nullopt);
    EXPECT_EQ(stores.main.getSetting("Options", "TrainingMode"), "False");
    // The two stores spell booleans differently: "False" in the main store and "FALSE" in the game
    // options store.
    EXPECT_EQ(stores.gameOptions.getSetting("Options", "LoggingMode"), "FALSE");
    // strategyNameLine shows the file's stem without folder or extension, or "None" for an empty
    // path.
    EXPECT_EQ(strategyNameLine(rules.selections.strategyFile), "Name: None");
    EXPECT_EQ(strategyNameLine("/data/Data/Single Deck.KVS"), "Name: Single Deck");
}

TEST(ComputedStrategyNameTest, SaysTheDecksAndTheRulesTheStrategyDependsOn) {
    struct Case {
        int decks;
        bool hitSoft17;
        bool doubleAfterSplit;
        SurrenderRule surrender;
        const char* name;
    };
    for (const Case& c :
         {Case{6, true, true, SurrenderRule::Never, "Computed \u2014 6 Decks H17 DAS"},
          Case{1, false, false, SurrenderRule::Never, "Computed \u2014 1 Deck S17"},
          Case{8, false, true, SurrenderRule::Late, "Computed \u2014 8 Decks S17 DAS LS"}}) {
        settings::Settings rules;
        rules.options.decks = static_cast<std::int16_t>(c.decks);
        rules.houseRules.dealerHitsSoft17 = c.hitSoft17;
        rules.houseRules.doubleAfterSplit = c.doubleAfterSplit;
        rules.houseRules.surrender = c.surrender;
        EXPECT_EQ(computedStrategyName(rules), c.name);
    }
}

} // namespace
} // namespace brelvan::training
