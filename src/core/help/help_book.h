#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The program's help book: its pages, written as small HTML files, a contents file that lays
// them out as a tree and an index file of keywords. The window shows them; everything that
// reads or checks them lives here.
namespace brelvan::help {

// A place in the book: a page's file name, with "#anchor" when it points inside the page.
struct Target {
    std::string page;
    std::string anchor;
};
Target splitTarget(std::string_view target);

// One line of the contents: its depth in the tree (0 at the top), its title and where it goes.
struct ContentsEntry {
    int depth = 0;
    std::string title;
    std::string target;
};

struct IndexEntry {
    std::string keyword;
    std::string target;
};

// A line of a contents or index file that could not be read.
struct BookLineProblem {
    std::string file;
    int line = 0;
    std::string text;
};

// The contents file: one entry a line, "Title | page.html#anchor", indented two spaces a level
// deeper than its parent. Blank lines and lines starting with "#" are skipped. A line without
// its bar, or deeper than the line before allows, is reported and left out.
std::vector<ContentsEntry> parseContents(std::string_view text,
                                         std::vector<BookLineProblem>* problems = nullptr);

// The index file: "keyword | page.html#anchor" a line, kept sorted by keyword, letter case
// aside, whatever order the file gives.
std::vector<IndexEntry> parseIndex(std::string_view text,
                                   std::vector<BookLineProblem>* problems = nullptr);

inline constexpr std::string_view ContentsFile = "contents.txt";
inline constexpr std::string_view IndexFile = "index.txt";

struct HelpBook {
    std::vector<ContentsEntry> contents;
    std::vector<IndexEntry> index;
    // Each page's HTML by its file name.
    std::map<std::string, std::string> pages;
    std::vector<BookLineProblem> problems;

    bool hasPage(std::string_view page) const;
    // A page's title (its <title>), or its file name when it has none.
    std::string title(std::string_view page) const;
};

// The book from its files, given by name: every "*.html" is a page, and the contents and
// index files lay them out.
HelpBook makeBook(const std::map<std::string, std::string>& files);

} // namespace brelvan::help
