/*
 * Checks that every link in a help book leads somewhere. brokenLinks collects the targets from
 * each page's links and from each contents and index line. For each one, resolves uses splitTarget
 * and then looks up the page and, when an anchor is given, the page's anchors.
 */
#include "core/help/book_check.h"

#include "core/help/page_text.h"

namespace brelvan::help {

bool leavesBook(const std::string& target) {
    // A scheme is a colon that comes before any '/' or '#': "mailto:x" leaves the book, while
    // "page.html#a:b" and a link with no colon stay. When neither '/' nor '#' occurs,
    // find_first_of gives npos, which is greater than any colon position.
    const std::size_t colon = target.find(':');
    return colon != std::string::npos && target.find_first_of("/#") > colon;
}

bool resolves(const HelpBook& book, const std::string& from, const std::string& target) {
    if (leavesBook(target)) {
        return true;
    }
    Target place = splitTarget(target);
    if (place.page.empty()) {
        place.page = from;
    }
    const auto page = book.pages.find(place.page);
    if (page == book.pages.end()) {
        return false;
    }
    return place.anchor.empty() || anchors(page->second).count(place.anchor) != 0;
}

std::vector<BrokenLink> brokenLinks(const HelpBook& book) {
    std::vector<BrokenLink> broken;
    for (const auto& [name, html] : book.pages) {
        for (const std::string& link : links(html)) {
            if (!resolves(book, name, link)) {
                broken.push_back({name, link});
            }
        }
    }
    // A contents or index line always names its page.
    const auto check = [&](std::string_view file, const std::string& target) {
        // A contents or index line has no page of its own, so a bare "#anchor" there is reported
        // instead of being resolved against an empty page name.
        if (splitTarget(target).page.empty() || !resolves(book, {}, target)) {
            broken.push_back({std::string(file), target});
        }
    };
    for (const ContentsEntry& entry : book.contents) {
        check(ContentsFile, entry.target);
    }
    for (const IndexEntry& entry : book.index) {
        check(IndexFile, entry.target);
    }
    return broken;
}

} // namespace brelvan::help
