/*
 * Reads help-page HTML with a small scanner. scan walks a page once and skips comments. It hands
 * each tag, read by readTag into a lower-case name and its attributes, to one callback, and each
 * run of text between tags to another. pageTitle, plainText, links and anchors each build their
 * result from those callbacks, decoding a fixed set of entities and, for text, folding white
 * space.
 */
#include "core/help/page_text.h"

#include "core/util/text.h"

#include <array>
#include <cctype>
#include <utility>

namespace brelvan::help {

namespace {

struct Tag {
    std::string name; // lower case, "/p" for a closing tag
    std::vector<std::pair<std::string, std::string>> attributes;
};

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '/' ||
           c == ':';
}

// The tag between '<' and '>' (both left out).
Tag readTag(std::string_view inside) {
    Tag tag;
    std::size_t i = 0;
    // The name ends at the first byte nameChar rejects: "a href=x" gives "a" and "/p" gives "/p".
    // A tag that begins with a space gets an empty name.
    while (i < inside.size() && nameChar(inside[i])) {
        ++i;
    }
    tag.name = text::lower(inside.substr(0, i));
    while (i < inside.size()) {
        while (i < inside.size() && !nameChar(inside[i])) {
            ++i;
        }
        const std::size_t start = i;
        // Keys stop at '/' so that the '/' of a self-closing tag is not taken as part of a key.
        while (i < inside.size() && nameChar(inside[i]) && inside[i] != '/') {
            ++i;
        }
        // This happens at a '/' or at the end, where no key can start; stepping past it keeps the
        // loop moving.
        if (start == i) {
            ++i;
            continue;
        }
        std::string key = text::lower(inside.substr(start, i - start));
        std::string value;
        if (i < inside.size() && inside[i] == '=') {
            ++i;
            if (i < inside.size() && (inside[i] == '"' || inside[i] == '\'')) {
                const char quote = inside[i++];
                const std::size_t end = inside.find(quote, i);
                value = std::string(inside.substr(i, end - i));
                // With no closing quote, `end` is npos, so the value runs to the end of the tag.
                i = end == std::string_view::npos ? inside.size() : end + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i]))) {
                    ++i;
                }
                value = std::string(inside.substr(valueStart, i - valueStart));
            }
        }
        // An attribute without "=" is kept with an empty value.
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    return tag;
}

// Calls `onTag` for every tag and `onText` for the text between tags, in page order.
template <typename OnTag, typename OnText>
void scan(std::string_view html, OnTag onTag, OnText onText) {
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t open = html.find('<', i);
        if (open != i) {
            // Text up to the next '<' is sent to onText; with no '<' left, the rest of the page is
            // sent and the scan ends.
            onText(html.substr(i, open == std::string_view::npos ? open : open - i));
            if (open == std::string_view::npos) {
                return;
            }
        }
        // A comment is skipped whole, so nothing inside it reaches the callbacks; an unclosed
        // comment ends the scan.
        if (html.substr(open, 4) == "<!--") {
            const std::size_t end = html.find("-->", open);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const std::size_t close = html.find('>', open);
        // A '<' with no later '>' ends the scan, and the text after it is dropped.
        if (close == std::string_view::npos) {
            return;
        }
        onTag(readTag(html.substr(open + 1, close - open - 1)));
        i = close + 1;
    }
}

std::string decode(std::string_view s) {
    // Only these entities are decoded; any other '&' sequence is copied unchanged.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> Entities{{
        {"&amp;", "&"},
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&quot;", "\""},
        {"&#39;", "'"},
        {"&nbsp;", " "},
        {"&ndash;", "\u2013"},
        {"&mdash;", "\u2014"},
        {"&times;", "\u00d7"},
        {"&minus;", "\u2212"},
        {"&radic;", "\u221a"},
    }};
    std::string result;
    std::size_t i = 0;
    while (i < s.size()) {
        bool replaced = false;
        if (s[i] == '&') {
            for (const auto& [entity, character] : Entities) {
                if (s.substr(i, entity.size()) == entity) {
                    result += character;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            result += s[i++];
        }
    }
    return result;
}

// Appends `piece` to `out` with each run of white space as one space.
void appendSpaced(std::string& out, std::string_view piece) {
    for (const char c : piece) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // No leading space is ever added and each run of white space becomes one space; a
            // single trailing space can remain, which callers trim.
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
}

const std::string* attribute(const Tag& tag, std::string_view key) {
    for (const auto& [name, value] : tag.attributes) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace

std::string pageTitle(std::string_view html) {
    std::string title;
    bool inTitle = false;
    scan(
        html, [&](const Tag& tag) { inTitle = tag.name == "title"; },
        [&](std::string_view piece) {
            if (inTitle) {
                appendSpaced(title, decode(piece));
            }
        });
    return std::string(text::trim(title));
}

std::string plainText(std::string_view html) {
    std::string out;
    bool inHead = false;
    scan(
        html,
        [&](const Tag& tag) {
            // Text between <head> and </head>, such as the title, is left out of the plain text.
            if (tag.name == "head") {
                inHead = true;
            } else if (tag.name == "/head") {
                inHead = false;
            } else if (!out.empty() && out.back() != ' ') {
                out += ' '; // a tag parts words: "</td><td>" is no join
            }
        },
        [&](std::string_view piece) {
            if (!inHead) {
                appendSpaced(out, decode(piece));
            }
        });
    return std::string(text::trim(out));
}

std::vector<std::string> links(std::string_view html) {
    std::vector<std::string> found;
    scan(
        html,
        [&](const Tag& tag) {
            if (tag.name == "a") {
                if (const std::string* href = attribute(tag, "href")) {
                    // Entities in the href are decoded, so the stored target is the link as it
                    // would be followed.
                    found.push_back(decode(*href));
                }
            }
        },
        [](std::string_view) {});
    return found;
}

std::set<std::string> anchors(std::string_view html) {
    std::set<std::string> found;
    scan(
        html,
        [&](const Tag& tag) {
            // Any element's id is an anchor, and so is an <a>'s name; repeats collapse in the set.
            if (const std::string* id = attribute(tag, "id")) {
                found.insert(*id);
            }
            if (tag.name == "a") {
                if (const std::string* name = attribute(tag, "name")) {
                    found.insert(*name);
                }
            }
        },
        [](std::string_view) {});
    return found;
}

} // namespace brelvan::help
