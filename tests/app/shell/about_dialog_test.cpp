/*
 * Checks the About dialog built on its own with only the scripted prompts: its captions, bold
 * version label, default OK button and size, the message from System Info, and that Escape hides
 * it. The third constructor argument names a program that cannot exist, and the test expects one
 * "Attention" message saying system information is unavailable, which shows the failure is
 * reported through the prompts.
 */
#include "app/shell/about_dialog.h"

#include "scripted_prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

TEST(AboutDialogTest, NamesTheProgramAndItsVersion) {
    test::ScriptedPrompts prompts;
    AboutDialog about(prompts);
    EXPECT_EQ(about.windowTitle(), "About Brelvan");
    EXPECT_EQ(about.titleLabel()->text(), "Brelvan");
    EXPECT_EQ(about.versionLabel()->text(), "Version 1.0.0");
    EXPECT_TRUE(about.versionLabel()->font().bold());
    EXPECT_TRUE(about.okButton()->isDefault());
    EXPECT_EQ(about.systemInfoButton()->text(), "&System Info...");
    EXPECT_EQ(about.size(), QSize(399, 251));
}

TEST(AboutDialogTest, WithoutASystemInformationProgramItSaysSo) {
    test::ScriptedPrompts prompts;
    AboutDialog about(prompts, nullptr, {{"brelvan-no-such-program"}});
    about.systemInfoButton()->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(prompts.messages[0].title, "Attention");
}

TEST(AboutDialogTest, EscapeClosesItLikeOK) {
    test::ScriptedPrompts prompts;
    AboutDialog about(prompts);
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
} // namespace brelvan::app
