/*
 * Loads the help book from its source folder at test time and checks it whole. Its contents and
 * index files must parse, and every link and entry must resolve. Every page the program opens by
 * id must exist, and every page needs a title and a contents line. Search must rank the expected
 * page first for common queries. shippedBook passes each file to makeBook keyed by its file name,
 * and each test builds its own copy.
 */
#include "core/help/book_check.h"
#include "core/help/book_search.h"
#include "core/help/help_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace brelvan::help {
namespace {

// The book as shipped: the same files the program compiles in and shows.
HelpBook shippedBook() {
    std::map<std::string, std::string> files;
    // Only file names become keys, so the folder is read flat; binary mode keeps the bytes and
    // line endings exactly as stored.
    for (const auto& entry : std::filesystem::directory_iterator(BRELVAN_HELP_BOOK)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        files.emplace(entry.path().filename().string(), content.str());
    }
    return makeBook(files);
}

TEST(ShippedHelpBook, ContentsAndIndexFilesReadWithoutProblems) {
    const HelpBook book = shippedBook();
    // Each problem fails the test on its own as file:line: text, so one run lists all of them.
    for (const BookLineProblem& problem : book.problems) {
        ADD_FAILURE() << problem.file << ":" << problem.line << ": " << problem.text;
    }
    EXPECT_FALSE(book.contents.empty());
    EXPECT_FALSE(book.index.empty());
}

TEST(ShippedHelpBook, EveryLinkContentsLineAndIndexEntryLeadsSomewhere) {
    for (const BrokenLink& link : brokenLinks(shippedBook())) {
        ADD_FAILURE() << link.from << " points at " << link.target;
    }
}

TEST(ShippedHelpBook, EveryWindowsPageExists) {
    const HelpBook book = shippedBook();
    for (const HelpPage page : AllHelpPages) {
        const std::string target(pageTarget(page));
        // Each target must stay inside the book and must resolve with no current page given, so it
        // cannot depend on where the reader happens to be.
        EXPECT_FALSE(leavesBook(target)) << target;
        EXPECT_TRUE(resolves(book, {}, target)) << target;
    }
}

TEST(ShippedHelpBook, EveryPageHasATitleAndAPlaceInTheContents) {
    const HelpBook book = shippedBook();
    std::set<std::string> listed;
    for (const ContentsEntry& entry : book.contents) {
        // A contents target may carry a #fragment; only its page part counts as listing the page.
        listed.insert(splitTarget(entry.target).page);
    }
    for (const auto& [name, html] : book.pages) {
        // The test takes a title equal to the page's own file name to mean the page has no title.
        EXPECT_NE(book.title(name), name) << name << " has no title";
        EXPECT_TRUE(listed.count(name)) << name << " is missing from the contents";
    }
}

TEST(ShippedHelpBook, SearchFindsThePagesAPlayerWouldLookFor) {
    const SearchIndex index(shippedBook());
    const auto first = [&](std::string_view query) {
        const auto hits = index.find(query);
        // An empty string stands for no hits, so a query that misses shows as a mismatch rather
        // than calling front() on an empty list.
        return hits.empty() ? std::string() : hits.front().page;
    };
    EXPECT_EQ(first("true count"), "counting.html");
    EXPECT_EQ(first("flash cards"), "flash_cards.html");
    EXPECT_EQ(first("stake"), "stake_calculator.html");
    EXPECT_EQ(first("drills"), "drills.html");
}

} // namespace
} // namespace brelvan::help
