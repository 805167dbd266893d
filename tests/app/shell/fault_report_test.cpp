#include "app/shell/fault_report.h"

#include "scripted_prompts.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

TEST(FaultReportTest, ShowsTheReportAndCopiesItToTheClipboard) {
    test::ScriptedPrompts prompts;
    int splashClosed = 0;
    FaultReporter reporter(prompts, {[&] { ++splashClosed; }, {}});
    reporter(FaultReport{"Shoe.Item", 9, "Subscript out of range"});

    const QString expected = "Error # 9\n"
                             "Subscript out of range\n"
                             "This error occurred in Brelvan Version 1.0.0\n"
                             "Module Shoe.Item.\n"
                             "\n"
                             "Please inform the author of this error at...\n"
                             "support@brelvan.org\n"
                             "\n";
    EXPECT_EQ(splashClosed, 1);
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Attention");
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Information);
    EXPECT_EQ(prompts.messages[0].text,
              expected + "This message has been copied to your clipboard for your convenience.\n"
                         "You simply need to create a new email message and click Paste in the "
                         "body of the message.\n\n"
                         "Thank You. Your time is very much appreciated.");
}

TEST(FaultReportTest, ALostGuideConnectionShutsTheProgramDown) {
    for (const std::int32_t number : {440, -2147023174}) {
        test::ScriptedPrompts prompts;
        int shutDowns = 0;
        FaultReporter reporter(prompts, {{}, [&] { ++shutDowns; }});
        QApplication::clipboard()->setText("untouched");
        reporter(FaultReport{"theGame.ShowMessage", number, "Automation error"});
        EXPECT_EQ(shutDowns, 1);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Error);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(
            "Brelvan has somehow lost its connection with the The Microsoft Agent Control.\n"));
        EXPECT_EQ(QApplication::clipboard()->text(), "untouched");
    }
}

} // namespace
} // namespace brelvan::app
