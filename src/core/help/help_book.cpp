/*
 * Reads a help book from its files. makeBook keeps every ".html" file as a page under its name,
 * then parses the contents and index files and gathers their unreadable lines into the book's
 * problems. Both parsers walk lines through forEachLine, skip blank and "#" lines, and split each
 * remaining line at its last bar. The contents parser also checks each line's indentation against
 * the entry accepted before it, and the index parser sorts what it keeps by keyword.
 */
#include "core/help/help_book.h"

#include "core/help/page_text.h"
#include "core/util/text.h"

#include <algorithm>

namespace brelvan::help {

namespace {

// Splits the file into its lines, numbered from 1, without their line ends.
template <typename Each> void forEachLine(std::string_view text, Each each) {
    int number = 0;
    // Every line is numbered, skipped ones included, so a reported number matches the file. A
    // final '\n' yields no empty extra line, and a last line without one is still read.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Dropping a trailing '\r' lets files with CRLF line ends read the same as LF files.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        each(++number, line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

bool skipped(std::string_view line) {
    const std::string_view content = text::trim(line);
    return content.empty() || content.front() == '#';
}

// "left | right", both trimmed; false when there is no bar or either side is empty.
bool splitLine(std::string_view line, std::string& left, std::string& right) {
    // Splitting at the last bar lets a title hold '|' itself: "A | B | x.html" gives the title "A
    // | B".
    const std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos) {
        return false;
    }
    left = std::string(text::trim(line.substr(0, bar)));
    right = std::string(text::trim(line.substr(bar + 1)));
    return !left.empty() && !right.empty();
}

} // namespace

Target splitTarget(std::string_view target) {
    const std::size_t hash = target.find('#');
    if (hash == std::string_view::npos) {
        return {std::string(target), {}};
    }
    return {std::string(target.substr(0, hash)), std::string(target.substr(hash + 1))};
}

std::vector<ContentsEntry> parseContents(std::string_view text,
                                         std::vector<BookLineProblem>* problems) {
    std::vector<ContentsEntry> entries;
    forEachLine(text, [&](int number, std::string_view line) {
        if (skipped(line)) {
            return;
        }
        const std::size_t indent = line.find_first_not_of(' ');
        ContentsEntry entry;
        entry.depth = static_cast<int>(indent / 2);
        // The first entry must be at depth 0, and each later one may go at most one level below
        // the last accepted entry. After a depth-1 entry, 4 spaces (depth 2) is accepted and 6
        // spaces (depth 3) is reported. An odd indent such as 3 spaces is reported too. Rejected
        // lines never enter `entries`, so they do not move the limit.
        const int deepest = entries.empty() ? 0 : entries.back().depth + 1;
        if (indent % 2 != 0 || entry.depth > deepest ||
            !splitLine(line.substr(indent), entry.title, entry.target)) {
            if (problems) {
                problems->push_back({std::string(ContentsFile), number, std::string(line)});
            }
            return;
        }
        entries.push_back(std::move(entry));
    });
    return entries;
}

std::vector<IndexEntry> parseIndex(std::string_view text, std::vector<BookLineProblem>* problems) {
    std::vector<IndexEntry> entries;
    forEachLine(text, [&](int number, std::string_view line) {
        if (skipped(line)) {
            return;
        }
        IndexEntry entry;
        if (!splitLine(line, entry.keyword, entry.target)) {
            if (problems) {
                problems->push_back({std::string(IndexFile), number, std::string(line)});
            }
            return;
        }
        entries.push_back(std::move(entry));
    });
    // stable_sort keeps file order among keywords that are equal once upper-cased.
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return text::upper(a.keyword) < text::upper(b.keyword);
    });
    return entries;
}

bool HelpBook::hasPage(std::string_view page) const {
    return pages.find(std::string(page)) != pages.end();
}

std::string HelpBook::title(std::string_view page) const {
    const auto found = pages.find(std::string(page));
    if (found == pages.end()) {
        // An unknown page, or a page whose title is empty, is named by its file name.
        return std::string(page);
    }
    std::string heading = pageTitle(found->second);
    return heading.empty() ? std::string(page) : heading;
}

HelpBook makeBook(const std::map<std::string, std::string>& files) {
    HelpBook book;
    for (const auto& [name, content] : files) {
        if (text::iendsWith(name, ".html")) {
            book.pages.emplace(name, content);
        }
    }
    // Both layout files are optional; without them the lists stay empty and add no problems.
    if (const auto contents = files.find(std::string(ContentsFile)); contents != files.end()) {
        book.contents = parseContents(contents->second, &book.problems);
    }
    if (const auto index = files.find(std::string(IndexFile)); index != files.end()) {
        book.index = parseIndex(index->second, &book.problems);
    }
    return book;
}

} // namespace brelvan::help
