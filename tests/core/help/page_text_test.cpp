/*
 * Checks the HTML helpers that pull a help page's title, readable text, link targets and anchor
 * names. Every test reads one sample page that holds a head, a comment, entities, a table, and
 * tags in mixed case with mixed quotes.
 */
#include "core/help/page_text.h"

#include <gtest/gtest.h>

namespace brelvan::help {
namespace {

// The sample holds a trap for each helper: a doubled space in the title, a style rule and a
// commented-out link that must not surface, and links written with double quotes, single quotes
// and an upper-case HREF.
constexpr const char* Page = R"(<!DOCTYPE html>
<html><head><title>The  Table</title><style>p { color: red; }</style></head>
<body>
<!-- a note for writers, <a href="nowhere.html">not a link</a> -->
<h1 id="top">The table</h1>
<p>Hit &amp; stand.<br/>Press <b>H</b>
   to hit.</p>
<table><tr><td>Two</td><td>Three</td></tr></table>
<p><a href="rules.html#surrender">Surrender</a> and <A HREF='#top' class=x>back</A>.</p>
<h2><a name="keys">Keys</a></h2>
</body></html>)";

TEST(HelpPageText, TitleIsTheTitleElementWithSpacesTidied) {
    EXPECT_EQ(pageTitle(Page), "The Table");
    EXPECT_EQ(pageTitle("<p>no title</p>"), "");
}

TEST(HelpPageText, PlainTextIsTheBodyWithoutTagsHeadOrComments) {
    const std::string text = plainText(Page);
    EXPECT_EQ(text.find("color"), std::string::npos);
    EXPECT_EQ(text.find("not a link"), std::string::npos);
    // The &amp; entity reads as &, and the br and the line break with its indent each shrink to a
    // single space.
    EXPECT_NE(text.find("Hit & stand. Press H to hit."), std::string::npos);
    // Neighbouring cells stay separate words.
    EXPECT_NE(text.find("Two Three"), std::string::npos);
}

TEST(HelpPageText, LinksAreEveryHrefInOrderWhateverTheQuotesOrCase) {
    EXPECT_EQ(links(Page), (std::vector<std::string>{"rules.html#surrender", "#top"}));
}

TEST(HelpPageText, AnchorsAreIdsAndNamedLinks) {
    EXPECT_EQ(anchors(Page), (std::set<std::string>{"top", "keys"}));
}

TEST(HelpPageText, AnUnclosedTagEndsTheScanWithoutReadingPastTheText) {
    // The text before an unclosed tag comes back with its trailing space trimmed, and the partial
    // href yields no link.
    EXPECT_EQ(plainText("before <a href=\"x"), "before");
    EXPECT_TRUE(links("<a href=\"x").empty());
}

} // namespace
} // namespace brelvan::help
