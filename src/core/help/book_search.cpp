/*
 * Searches the help book in two ways. SearchIndex builds, once per book, each page's title words
 * and a count of its body words taken from the page's plain text; find then scores every page
 * against the query's words. matchIndex filters the index's keyword list for the filter box. Text
 * is split into words by one rule, under which any byte from 0x80 up counts as a letter, so UTF-8
 * letters stay inside their word.
 */
#include "core/help/book_search.h"

#include "core/help/page_text.h"
#include "core/util/text.h"

#include <algorithm>
#include <cctype>

namespace brelvan::help {

namespace {

bool wordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80;
}

constexpr int TitleWeight = 100;

} // namespace

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::string word;
    for (const char c : text) {
        if (wordChar(c)) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            found.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        found.push_back(std::move(word));
    }
    return found;
}

SearchIndex::SearchIndex(const HelpBook& book) {
    for (const auto& [name, html] : book.pages) {
        PageWords page;
        page.page = name;
        page.title = book.title(name);
        page.titleWords = words(page.title);
        for (std::string& word : words(plainText(html))) {
            ++page.bodyWords[std::move(word)];
        }
        pages_.push_back(std::move(page));
    }
}

std::vector<SearchHit> SearchIndex::find(std::string_view query) const {
    const std::vector<std::string> asked = words(query);
    std::vector<SearchHit> hits;
    if (asked.empty()) {
        return hits;
    }
    for (const PageWords& page : pages_) {
        int score = 0;
        bool all = true;
        for (const std::string& word : asked) {
            int uses = 0;
            // The body's words are sorted: those that begin with `word` follow it in a run.
            for (auto it = page.bodyWords.lower_bound(word);
                 it != page.bodyWords.end() && it->first.starts_with(word); ++it) {
                // An exact match adds twice its count and a longer word adds its count once:
                // asking "split" on a page with "split" twice and "splitting" once gives 2·2 + 1 =
                // 5.
                uses += it->first == word ? 2 * it->second : it->second;
            }
            const bool inTitle = std::any_of(
                page.titleWords.begin(), page.titleWords.end(),
                [&](const std::string& titleWord) { return titleWord.starts_with(word); });
            // A single asked word missing from both body and title drops the page; a word found
            // only in the title still counts.
            if (uses == 0 && !inTitle) {
                all = false;
                break;
            }
            // TitleWeight puts a title match above most body counts: a title match with 3 body
            // uses scores 103, above a page with 40 body uses.
            score += uses + (inTitle ? TitleWeight : 0);
        }
        if (all) {
            hits.push_back({page.page, page.title, score});
        }
    }
    // Highest score first; ties go alphabetically by title.
    std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return a.score != b.score ? a.score > b.score : a.title < b.title;
    });
    return hits;
}

std::vector<std::size_t> matchIndex(const std::vector<IndexEntry>& index, std::string_view filter) {
    // A blank filter trims to "", which every keyword starts with, so every entry lands in
    // `starts`.
    const std::string wanted = text::upper(text::trim(filter));
    std::vector<std::size_t> starts;
    std::vector<std::size_t> inside;
    for (std::size_t i = 0; i < index.size(); ++i) {
        const std::string keyword = text::upper(index[i].keyword);
        if (keyword.starts_with(wanted)) {
            starts.push_back(i);
            continue;
        }
        for (std::size_t at = keyword.find(wanted); at != std::string::npos;
             at = keyword.find(wanted, at + 1)) {
            // A match at position 0 has already been taken by starts_with, so `at` is at least 1
            // and `at - 1` is in range. A match counts only after a non-word byte: "RULES" is
            // found in "HOUSE RULES", but "USE" is not found in "HOUSE".
            if (!wordChar(keyword[at - 1])) {
                inside.push_back(i);
                break;
            }
        }
    }
    starts.insert(starts.end(), inside.begin(), inside.end());
    return starts;
}

} // namespace brelvan::help
