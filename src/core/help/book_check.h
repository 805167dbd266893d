#pragma once

#include "core/help/help_book.h"

#include <string>
#include <vector>

namespace brelvan::help {

// One place in the book that points nowhere.
struct BrokenLink {
    std::string from;   // the page, or the contents or index file, that holds it
    std::string target; // as written there
};

// Whether `target`, written on page `from`, leads somewhere in the book: a page that exists
// and, with "#anchor", an anchor on it. "#anchor" alone stays on `from`. Links that leave the
// book (a scheme such as "https:" or "mailto:") are not the book's to check.
bool resolves(const HelpBook& book, const std::string& from, const std::string& target);
bool leavesBook(const std::string& target);

// Every link of every page, every contents line and every index entry that leads nowhere.
std::vector<BrokenLink> brokenLinks(const HelpBook& book);

} // namespace brelvan::help
