/*
 * Replaces every occurrence of a substring, scanning left to right so that matches never overlap.
 */
#include "core/util/string_replace.h"

namespace brelvan {

std::string stringReplace(std::string_view target, std::string_view lookFor,
                          std::string_view replaceWith) {
    // An empty lookFor would match at the same start forever, so it returns early instead of
    // looping.
    if (replaceWith == lookFor || lookFor.empty()) {
        return std::string(target);
    }
    std::string result;
    std::size_t start = 0;
    while (start < target.size()) {
        const auto match = target.find(lookFor, start);
        if (match == std::string_view::npos) {
            break;
        }
        result.append(target.substr(start, match - start));
        result.append(replaceWith);
        // Resuming after the whole match makes "aaa" with "aa" replaced by "b" give "ba".
        start = match + lookFor.size();
    }
    result.append(target.substr(std::min(start, target.size())));
    return result;
}

} // namespace brelvan
