#include "app/players/stake_calculator_dialog.h"

#include "app/presentation/shadow_label.h"
#include "fault_recorder.h"
#include "scripted_prompts.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class StakeCalculatorDialogTest : public ::testing::Test {
protected:
    void fill(const char* hours, const char* days, const char* maxBet, const char* percentage,
              const char* expectation) {
        dialog.txtHours()->setText(hours);
        dialog.txtDays()->setText(days);
        dialog.txtMaxBet()->setText(maxBet);
        dialog.txtMaxBetPercentage()->setText(percentage);
        dialog.txtExpectation()->setText(expectation);
    }

    test::ScriptedPrompts prompts;
    test::FaultRecorder faults;
    StakeCalculatorDialog dialog{prompts, {}};
};

TEST_F(StakeCalculatorDialogTest, ShowsStakeAndRuin) {
    EXPECT_EQ(dialog.lblRuin()->text(), "0%");
    EXPECT_EQ(dialog.lblStake()->text(), "$0");
    fill("4", "3", "25", "40", "1.67");
    dialog.cmdCalculate()->click();
    EXPECT_TRUE(dialog.lblStake()->text().contains("1,005.00"))
        << dialog.lblStake()->text().toStdString();
    EXPECT_EQ(dialog.lblRuin()->text(), "0.0001759%");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(StakeCalculatorDialogTest, TooManyHoursEmptiesTheBoxAndKeepsTheResults) {
    fill("25", "3", "25", "40", "1.67");
    dialog.cmdCalculate()->click();
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "You can't play more than 24 Hours Per Day.");
    EXPECT_TRUE(dialog.txtHours()->text().isEmpty());
    EXPECT_EQ(dialog.lblStake()->text(), "$0");
}

TEST_F(StakeCalculatorDialogTest, NoHandsAtAllIsReportedNotACrash) {
    fill("4", "3", "25", "40", "1.67");
    dialog.cmdCalculate()->click();
    const QString stake = dialog.lblStake()->text();
    fill("1", "1", "25", "0.4", "1");
    dialog.cmdCalculate()->click();
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"frmStakeCalculator.Calculate"});
    EXPECT_EQ(dialog.lblStake()->text(), stake);
    EXPECT_EQ(dialog.lblRuin()->text(), "0.0001759%");
}

} // namespace
} // namespace brelvan::app
