/*
 * Checks help search. SearchIndex is built from a book's pages and answers word queries with
 * scored hits. words splits text into lower-case tokens. matchIndex filters index keywords by
 * typed text and returns their positions.
 */
#include "core/help/book_search.h"

#include <gtest/gtest.h>

namespace brelvan::help {
namespace {

HelpBook searchBook() {
    return makeBook({
        {"split.html", "<title>Splitting pairs</title><p>Split eights. Split aces.</p>"},
        {"rules.html", "<title>House rules</title><p>Splitting aces once. Split, split, split "
                       "and split again. Surrender late.</p>"},
        {"count.html", "<title>Counting</title><p>The running count and the true count.</p>"},
    });
}

// Returns page names in the order find returns them, which the ranking test shows is best first.
std::vector<std::string> pagesFound(const SearchIndex& index, std::string_view query) {
    std::vector<std::string> pages;
    for (const SearchHit& hit : index.find(query)) {
        pages.push_back(hit.page);
    }
    return pages;
}

TEST(HelpSearch, EveryWordMustBeginAWordOfThePage) {
    const SearchIndex index(searchBook());
    // Query words are lower-cased, and each must start some word of the same page. "count aces"
    // fails because no page has both, and "ount" occurs only inside words.
    EXPECT_EQ(pagesFound(index, "surrender"), std::vector<std::string>{"rules.html"});
    EXPECT_EQ(pagesFound(index, "TRUE count"), std::vector<std::string>{"count.html"});
    EXPECT_TRUE(pagesFound(index, "count aces").empty());
    EXPECT_TRUE(pagesFound(index, "ount").empty());
    // Separators alone give no query words and so no hits.
    EXPECT_TRUE(pagesFound(index, "  ,; ").empty());
}

TEST(HelpSearch, ATitleMatchRanksAboveManyUsesInTheText) {
    const SearchIndex index(searchBook());
    // split.html's title "Splitting pairs" outweighs the five uses in rules.html's text.
    const auto hits = index.find("split");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].page, "split.html");
    EXPECT_EQ(hits[0].title, "Splitting pairs");
    EXPECT_GT(hits[0].score, hits[1].score);
}

TEST(HelpSearch, WholeWordUsesCountDoublePrefixUses) {
    const SearchIndex index(searchBook());
    // rules.html: "split" four times whole (8) and "splitting" once (1).
    const auto hits = index.find("split");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].score, 9);
}

TEST(HelpSearch, WordsAreLowerCaseRunsOfLettersAndDigits) {
    // Apostrophes, colons, commas and spaces all separate words.
    EXPECT_EQ(words("H17, 6:5 Blackjack's"),
              (std::vector<std::string>{"h17", "6", "5", "blackjack", "s"}));
}

TEST(HelpIndexFilter, KeywordsThatBeginWithTheTextComeBeforeLaterWords) {
    const std::vector<IndexEntry> index = {
        {"Ace", "a.html"},   {"double after split", "b.html"}, {"resplitting aces", "c.html"},
        {"Split", "d.html"}, {"splits, number of", "e.html"},
    };
    // Keywords 3 and 4 start with "spl", and keyword 1 has it at a later word. Keyword 2 is left
    // out because "resplitting" contains it only mid-word.
    EXPECT_EQ(matchIndex(index, "spl"), (std::vector<std::size_t>{3, 4, 1}));
    // A leading space is ignored and case does not matter. "Ace" starts with the text, and
    // "resplitting aces" has it at a later word.
    EXPECT_EQ(matchIndex(index, " ACE"), (std::vector<std::size_t>{0, 2}));
    // Empty text matches every keyword.
    EXPECT_EQ(matchIndex(index, "").size(), index.size());
    EXPECT_TRUE(matchIndex(index, "zzz").empty());
}

} // namespace
} // namespace brelvan::help
