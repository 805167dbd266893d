#include "core/util/string_replace.h"

namespace brelvan {

std::string StringReplace(std::string_view target, std::string_view LookFor,
                          std::string_view ReplaceWith) {
    if (ReplaceWith == LookFor || LookFor.empty()) {
        return std::string(target);
    }
    std::string result;
    std::size_t start = 0;
    while (start < target.size()) {
        const auto match = target.find(LookFor, start);
        if (match == std::string_view::npos) {
            break;
        }
        result.append(target.substr(start, match - start));
        result.append(ReplaceWith);
        start = match + LookFor.size();
    }
    result.append(target.substr(std::min(start, target.size())));
    return result;
}

} // namespace brelvan
