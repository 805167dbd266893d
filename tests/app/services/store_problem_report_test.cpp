/*
 * Tests how a settings-store problem becomes a plain message. storeProblemText turns a path, a
 * kind and a reason into text. StoreProblemReporter runs its close callback and then shows that
 * text through the prompts. ScriptedPrompts records each message, so its title and icon can be
 * checked.
 */
#include "app/services/store_problem_report.h"

#include "scripted_prompts.h"

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

using settings::StoreProblem;

TEST(StoreProblemReport, NamesTheFileAndWhyInPlainWords) {
    const QString notSaved = storeProblemText({"/home/ann/.local/share/brelvan/Data/KVQ.DAT",
                                               StoreProblem::Kind::NotSaved, "Permission denied"});
    // For NotSaved and Unreadable only the start of the text is checked: the path sits on its own
    // line and the reason follows it in brackets.
    EXPECT_TRUE(notSaved.startsWith("Your change could not be saved in the file\n"
                                    "/home/ann/.local/share/brelvan/Data/KVQ.DAT\n"
                                    "(Permission denied).\n"));
    const QString unreadable =
        storeProblemText({"/data/KVQ.DAT", StoreProblem::Kind::Unreadable, "Is a directory"});
    EXPECT_TRUE(unreadable.startsWith("Brelvan cannot read the file\n/data/KVQ.DAT\n"
                                      "(Is a directory).\n"));
    const QString contents =
        storeProblemText({"/data/Fast.OPT", StoreProblem::Kind::BadContents,
                          "DeckBack=9 is out of range (1 to 6); 6 is used instead."});
    // BadContents is checked in full: the reason appears as a whole sentence, not in brackets, and
    // the text ends with what the user can do.
    EXPECT_EQ(contents, "The file\n/data/Fast.OPT\nholds what Brelvan cannot use:\n"
                        "DeckBack=9 is out of range (1 to 6); 6 is used instead.\n"
                        "Please mend the file or choose another one.");
    EXPECT_FALSE(contents.contains("author"));
}

TEST(StoreProblemReport, ShowsAWarningTitledAttentionOverAClosedSplash) {
    test::ScriptedPrompts prompts;
    int splashClosed = 0;
    StoreProblemReporter report(prompts, [&] { ++splashClosed; });
    report({"/data/KVQ.DAT", StoreProblem::Kind::NotSaved, "Read-only file system"});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Attention");
    EXPECT_EQ(prompts.messages[0].icon, UserPrompts::Icon::Warning);
    EXPECT_EQ(splashClosed, 1);
}

} // namespace
} // namespace brelvan::app
