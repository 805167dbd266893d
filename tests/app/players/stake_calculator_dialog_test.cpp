/*
 * Tests the stake calculator dialog. It takes hours per day, days, a maximum bet, the percentage
 * of hands at that bet and an expectation, and on Calculate shows a stake and a chance of ruin.
 * The prompts, fault recorder and fake guide are declared before the dialog, so they exist when it
 * is built from them. fill types into all five boxes at once, and the tests check the two result
 * labels, the recorded messages and which box gets focus.
 */
#include "app/players/stake_calculator_dialog.h"

#include "app/presentation/shadow_label.h"
#include "fake_guide.h"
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
        dialog.hoursEdit()->setText(hours);
        dialog.daysEdit()->setText(days);
        dialog.maxBetEdit()->setText(maxBet);
        dialog.maxBetPercentageEdit()->setText(percentage);
        dialog.expectationEdit()->setText(expectation);
    }

    test::ScriptedPrompts prompts;
    test::FaultRecorder faults;
    FakeGuide guide;
    StakeCalculatorDialog dialog{prompts, guide};
};

// Before any calculation the labels read 0% and $0. Four hours a day for 3 days, with a 25 maximum
// bet on 40% of hands and 1.67 expectation, gives a stake of 1,005.00 and a ruin of 0.0001759%.
TEST_F(StakeCalculatorDialogTest, ShowsStakeAndRuin) {
    EXPECT_EQ(dialog.ruinLabel()->text(), "0%");
    EXPECT_EQ(dialog.stakeLabel()->text(), "$0");
    fill("4", "3", "25", "40", "1.67");
    dialog.calculateButton()->click();
    EXPECT_TRUE(dialog.stakeLabel()->text().contains("1,005.00"))
        << dialog.stakeLabel()->text().toStdString();
    EXPECT_EQ(dialog.ruinLabel()->text(), "0.0001759%");
    EXPECT_TRUE(prompts.messages.empty());
}

// Hours above 24 are refused with a message, the hours box is emptied, and the stake label keeps
// its $0.
TEST_F(StakeCalculatorDialogTest, TooManyHoursEmptiesTheBoxAndKeepsTheResults) {
    fill("25", "3", "25", "40", "1.67");
    dialog.calculateButton()->click();
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "You can't play more than 24 Hours Per Day.");
    EXPECT_TRUE(dialog.hoursEdit()->text().isEmpty());
    EXPECT_EQ(dialog.stakeLabel()->text(), "$0");
}

// What cannot be worked out is told in plain words, the box to change gets the focus, and
// the results stay as they were; nothing is reported as a fault of the program.
TEST_F(StakeCalculatorDialogTest, WhatCannotBeWorkedOutIsToldPlainly) {
    struct Case {
        const char* hours;
        const char* days;
        const char* maxBet;
        const char* percentage;
        const char* says;
        QLineEdit* focused;
    };
    // Each row names a phrase its message must contain and the box that must get focus: 0.4% of
    // one hour leaves no hands at the maximum bet, and the second row is refused with a limit on
    // the maximum bet.
    const Case cases[] = {
        {"1", "1", "25", "0.4", "no hands at the Maximum Bet", dialog.maxBetPercentageEdit()},
        {"24", "365", "32767", "100", "at most $2,451", dialog.maxBetEdit()},
    };
    // A good calculation runs first, so the loop can check that refused ones leave its stake and
    // ruin unchanged.
    fill("4", "3", "25", "40", "1.67");
    dialog.calculateButton()->click();
    const QString stake = dialog.stakeLabel()->text();
    for (const Case& c : cases) {
        prompts.messages.clear();
        fill(c.hours, c.days, c.maxBet, c.percentage, "1");
        dialog.calculateButton()->click();
        ASSERT_EQ(prompts.messages.size(), 1U) << c.says;
        EXPECT_TRUE(prompts.messages[0].text.contains(c.says))
            << prompts.messages[0].text.toStdString();
        // The text after << is evaluated only when the check fails, that is when a report exists,
        // so [0] is read only then.
        EXPECT_TRUE(faults.reports().empty()) << faults.reports()[0].description;
        EXPECT_EQ(dialog.focusWidget(), c.focused) << c.says;
        EXPECT_EQ(dialog.stakeLabel()->text(), stake);
        EXPECT_EQ(dialog.ruinLabel()->text(), "0.0001759%");
    }
}

} // namespace
} // namespace brelvan::app
