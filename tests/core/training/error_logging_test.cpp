/*
 * Tests how error logging starts and stops in training. Each call must update the rules, write the
 * LoggingMode setting to an Options file in a fresh temporary folder, and return the line the
 * training display shows. The fixture opens that store before each test, and stored() reads the
 * value back.
 */
#include "core/training/error_logging.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::training {
namespace {

class ErrorLoggingTest : public ::testing::Test {
protected:
    ErrorLoggingTest() { stores.gameOptions.init(folder / "Options.DAT"); }
    std::string stored() const { return stores.gameOptions.getSetting("Options", "LoggingMode"); }

    test::TempFolder folder;
    settings::SettingsStores stores;
    settings::Settings rules;
};

TEST_F(ErrorLoggingTest, StartingNeedsTrainingModeAndLeavesTheSettingAlone) {
    // Outside training mode the call returns nothing, the rule stays off and no setting is
    // written, so reading it back gives an empty string.
    EXPECT_EQ(startLogging(rules, stores), std::nullopt);
    EXPECT_FALSE(rules.options.errorLogging);
    EXPECT_EQ(stored(), "");
}

TEST_F(ErrorLoggingTest, StartAndStopAreRemembered) {
    rules.selections.trainingMode = true;
    EXPECT_EQ(startLogging(rules, stores), "Error Logging");
    EXPECT_EQ(stored(), "TRUE");
    EXPECT_EQ(stopLogging(rules, stores), "Basic");
    EXPECT_FALSE(rules.options.errorLogging);
    EXPECT_EQ(stored(), "FALSE");
}

TEST_F(ErrorLoggingTest, TheTrainingLineAfterStopping) {
    struct Modes {
        bool training, counting;
        const char* line;
    };
    // The line after stopping joins the two modes: both on gives "Basic/Counting", one gives its
    // own name and neither gives "Off".
    for (const Modes& modes : {Modes{true, true, "Basic/Counting"}, Modes{true, false, "Basic"},
                               Modes{false, true, "Counting"}, Modes{false, false, "Off"}}) {
        rules.selections.trainingMode = modes.training;
        rules.selections.countingMode = modes.counting;
        EXPECT_EQ(stopLogging(rules, stores), modes.line);
    }
}

} // namespace
} // namespace brelvan::training
