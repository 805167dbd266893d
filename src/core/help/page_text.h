#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Reading the help book's own pages: small, well-formed HTML that we write ourselves. This
// is no general HTML reader; it knows tags, quoted attributes and the few entities we use.
namespace brelvan::help {

// The text of the page's <title>, entities decoded; empty when it has none.
std::string pageTitle(std::string_view html);

// What a reader sees of the page's body: tags dropped, entities decoded, runs of white space
// made one space. The head (title and style) is left out.
std::string plainText(std::string_view html);

// Every link target the page holds (href of <a>), in page order.
std::vector<std::string> links(std::string_view html);

// Every place a link may point at inside the page: each "name" of <a> and each "id".
std::set<std::string> anchors(std::string_view html);

} // namespace brelvan::help
