/*
 * Checks the parsers for a help book's files. parseContents reads "title | target" lines into a
 * tree whose depth comes from indent. parseIndex reads keyword lines and sorts them. makeBook
 * turns named files into pages, titles, contents and index. Bad lines are reported as
 * BookLineProblem entries with file and line number, and the good lines are kept.
 */
#include "core/help/help_book.h"

#include <gtest/gtest.h>

namespace brelvan::help {
namespace {

TEST(HelpContents, ReadsTheTreeByIndentAndSkipsCommentsAndBlankLines) {
    std::vector<BookLineProblem> problems;
    // The comment line and the blank line are skipped, and "\r" is dropped from the target, so
    // four entries remain. Every two spaces of indent add one level, so four spaces give depth 2.
    const auto entries = parseContents("# the book\n"
                                       "Welcome | contents.html\r\n"
                                       "\n"
                                       "  The table | table.html\n"
                                       "    Betting | table.html#betting\n"
                                       "  House rules | rules.html\n",
                                       &problems);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(entries[0].depth, 0);
    EXPECT_EQ(entries[0].title, "Welcome");
    EXPECT_EQ(entries[0].target, "contents.html");
    EXPECT_EQ(entries[2].depth, 2);
    EXPECT_EQ(entries[2].target, "table.html#betting");
    EXPECT_EQ(entries[3].depth, 1);
}

TEST(HelpContents, ReportsLinesItCannotPlaceAndKeepsTheRest) {
    struct Case {
        const char* name;
        const char* line;
    };
    // Each bad line sits between two good ones. The bad lines are a title with no bar, an empty
    // title, an empty target, an indent that is not a multiple of two, and an indent too far below
    // the line before.
    const Case cases[] = {
        {"no bar", "  Orphan title"},
        {"no title", "  | page.html"},
        {"no target", "  Title |"},
        {"odd indent", "   Title | page.html"},
        {"two levels deeper", "      Title | page.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BookLineProblem> problems;
        const std::string text =
            std::string("Top | top.html\n") + c.line + "\n  Next | next.html\n";
        const auto entries = parseContents(text, &problems);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1].title, "Next");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, "contents.txt");
        // Line numbers count from 1, so the bad line is 2. The file is named contents.txt even
        // though the text came from a string.
        EXPECT_EQ(problems[0].line, 2);
    }
}

TEST(HelpContents, AFirstLineCannotStartDeeperThanTheTop) {
    std::vector<BookLineProblem> problems;
    // An indented first line, with nothing above it, is rejected and reported.
    EXPECT_TRUE(parseContents("  Deep | page.html\n", &problems).empty());
    EXPECT_EQ(problems.size(), 1u);
}

TEST(HelpIndex, SortsKeywordsWithoutRegardToCaseAndReportsBadLines) {
    std::vector<BookLineProblem> problems;
    const auto entries = parseIndex("surrender | rules.html#surrender\n"
                                    "Ace | table.html\n"
                                    "no bar here\n"
                                    "basic strategy | strategy.html\n",
                                    &problems);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].keyword, "Ace");
    EXPECT_EQ(entries[1].keyword, "basic strategy");
    EXPECT_EQ(entries[2].keyword, "surrender");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "index.txt");
    EXPECT_EQ(problems[0].line, 3);
}

TEST(HelpBookFiles, TakesHtmlFilesAsPagesAndTitlesThem) {
    const HelpBook book = makeBook({
        {"contents.txt", "Welcome | a.html\n"},
        {"index.txt", "apple | a.html\n"},
        {"a.html", "<html><head><title>First &amp; best</title></head><body>x</body></html>"},
        {"b.html", "<p>untitled</p>"},
        {"notes.md", "not a page"},
    });
    // Only the .html files become pages; notes.md is ignored.
    EXPECT_EQ(book.pages.size(), 2u);
    EXPECT_TRUE(book.hasPage("a.html"));
    EXPECT_FALSE(book.hasPage("notes.md"));
    // The title tag's text is used with "&amp;" decoded, and a page without a title tag is titled
    // by its file name.
    EXPECT_EQ(book.title("a.html"), "First & best");
    EXPECT_EQ(book.title("b.html"), "b.html");
    EXPECT_EQ(book.contents.size(), 1u);
    EXPECT_EQ(book.index.size(), 1u);
}

TEST(HelpTargets, SplitAtTheFirstHash) {
    // Splits at '#'. A bare anchor gives an empty page, and a target without '#' gives an empty
    // anchor.
    EXPECT_EQ(splitTarget("a.html#b").page, "a.html");
    EXPECT_EQ(splitTarget("a.html#b").anchor, "b");
    EXPECT_EQ(splitTarget("#b").page, "");
    EXPECT_EQ(splitTarget("a.html").anchor, "");
}

} // namespace
} // namespace brelvan::help
