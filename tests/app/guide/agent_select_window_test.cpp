/*
 * Tests for AgentSelectWindow, the dialog that chooses a guide character: its option texts, the
 * preselected choice, the layout of the options and how it closes.
 */
#include "app/guide/agent_select_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

TEST(AgentSelectWindowTest, OffersTheFourCharactersAndNoneWithTheCurrentOneSelected) {
    // The constructor argument preselects that option, and chosen() follows whichever option is
    // checked.
    AgentSelectWindow window(3);
    EXPECT_EQ(window.objectName(), "frmAgentSelect");
    EXPECT_EQ(window.windowTitle(), "Brelvan");
    // The texts include literal quote marks, and each has an & mnemonic.
    const char* const texts[] = {"\"&None\"", "\"&Merlin\"", "\"&Peedy\"", "\"&Robby\"",
                                 "\"&Genie\""};
    for (int number = 0; number < 5; ++number) {
        EXPECT_EQ(window.optAgent(number)->text(), texts[number]);
        EXPECT_EQ(window.optAgent(number)->isChecked(), number == 3);
    }
    EXPECT_EQ(window.chosen(), 3);
    window.optAgent(0)->setChecked(true);
    EXPECT_EQ(window.chosen(), 0);
}

// Options 1 and 3 share the first row and 2 and 4 the second, with 0 below them. 1 and 2 align in
// the left column.
TEST(AgentSelectWindowTest, MerlinAndRobbyShareTheFirstRowPeedyAndTheGenieTheSecond) {
    AgentSelectWindow window(1);
    window.show();
    const auto y = [&window](int number) {
        return window.optAgent(number)->geometry().center().y();
    };
    const auto x = [&window](int number) { return window.optAgent(number)->geometry().left(); };
    EXPECT_EQ(y(1), y(3));
    EXPECT_EQ(y(2), y(4));
    EXPECT_LT(y(1), y(2));
    EXPECT_LT(y(2), y(0)) << "None comes below";
    EXPECT_LT(x(1), x(3));
    EXPECT_EQ(x(1), x(2));
}

// Esc and close() leave the window visible. Only cmdOK hides it, with an Accepted result.
TEST(AgentSelectWindowTest, OnlyOkClosesIt) {
    AgentSelectWindow window(1);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    EXPECT_TRUE(window.isVisible()) << "the close box and Esc do nothing";
    window.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

} // namespace
} // namespace brelvan::app
