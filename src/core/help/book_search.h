#pragma once

#include "core/help/help_book.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brelvan::help {

// The words of a text, in lower case: runs of letters and digits (ASCII), anything else
// parts them. Letters beyond ASCII stay as they are, inside their word.
std::vector<std::string> words(std::string_view text);

struct SearchHit {
    std::string page;
    std::string title;
    int score = 0;
};

// Full-text search over the book's pages. A page is found when every word asked for begins
// one of its words ("split" finds "splitting"); pages whose title holds the words come first,
// then pages that use them most, a whole-word use counting double.
class SearchIndex {
public:
    explicit SearchIndex(const HelpBook& book);

    std::vector<SearchHit> find(std::string_view query) const;

private:
    struct PageWords {
        std::string page;
        std::string title;
        std::vector<std::string> titleWords;
        std::map<std::string, int> bodyWords; // word -> times used
    };
    std::vector<PageWords> pages_;
};

// The index entries shown for what is typed in the index's filter box, as positions in
// `index`: entries whose keyword begins with the text first, then those with a later word that
// begins with it, each group in index order. Letter case is ignored; an empty filter shows all.
std::vector<std::size_t> matchIndex(const std::vector<IndexEntry>& index, std::string_view filter);

} // namespace brelvan::help
