/*
 * Checks link checking over a small help book built in memory. resolves tells whether a target
 * written in a given page reaches an existing page and anchor. brokenLinks collects every failing
 * link, contents line and index entry. leavesBook decides which targets point outside the book and
 * so count as resolved.
 */
#include "core/help/book_check.h"

#include <gtest/gtest.h>

namespace brelvan::help {
namespace {

HelpBook smallBook() {
    // The book has built-in faults. The contents points at c.html, which does not exist. The index
    // has an anchor that b.html lacks and a bare "#part" with no page of its own. b.html links a
    // missing anchor and a missing page. Anchors come from both id and name attributes.
    return makeBook({
        {"contents.txt", "Welcome | a.html\n  Part | b.html#part\n  Lost | c.html\n"},
        {"index.txt", "part | b.html#part\nmissing anchor | b.html#gone\nbare anchor | #part\n"},
        {"a.html", "<a href=\"b.html\">b</a> <a href=\"b.html#part\">part</a>"
                   "<a href=\"#here\">here</a><a name=\"here\"></a>"
                   "<a href=\"https://example.org/x#y\">out</a><a href=\"mailto:a@b.c\">m</a>"},
        {"b.html", "<h2 id=\"part\">Part</h2><a href=\"a.html#nowhere\">bad</a>"
                   "<a href=\"zzz.html\">gone</a>"},
    });
}

TEST(HelpBookCheck, ResolvesPagesAnchorsAndLinksWithinAPage) {
    const HelpBook book = smallBook();
    EXPECT_TRUE(resolves(book, "a.html", "b.html"));
    EXPECT_TRUE(resolves(book, "a.html", "b.html#part"));
    EXPECT_TRUE(resolves(book, "a.html", "#here"));
    // A bare anchor resolves only in the page it is read from, and b.html has no "here".
    EXPECT_FALSE(resolves(book, "b.html", "#here"));
    EXPECT_FALSE(resolves(book, "a.html", "b.html#gone"));
    EXPECT_FALSE(resolves(book, "a.html", "c.html"));
    EXPECT_TRUE(resolves(book, "a.html", "https://example.org/x#y"));
}

TEST(HelpBookCheck, FindsEveryBrokenLinkContentsLineAndIndexEntry) {
    const auto broken = brokenLinks(smallBook());
    std::vector<std::pair<std::string, std::string>> found;
    for (const BrokenLink& link : broken) {
        found.emplace_back(link.from, link.target);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"b.html", "a.html#nowhere"}, {"b.html", "zzz.html"},       {"contents.txt", "c.html"},
        {"index.txt", "#part"},       {"index.txt", "b.html#gone"},
    };
    // The comparison is order-sensitive. The two outside links in a.html are absent because they
    // leave the book.
    EXPECT_EQ(found, expected);
}

TEST(HelpBookCheck, OnlyASchemeBeforeAnySlashOrHashLeavesTheBook) {
    EXPECT_TRUE(leavesBook("https://example.org"));
    EXPECT_TRUE(leavesBook("mailto:someone@example.org"));
    // A colon after the first hash or slash is part of an anchor or path, not a scheme.
    EXPECT_FALSE(leavesBook("page.html#a:b"));
    EXPECT_FALSE(leavesBook("folder/a:b.html"));
    EXPECT_FALSE(leavesBook("page.html"));
}

} // namespace
} // namespace brelvan::help
