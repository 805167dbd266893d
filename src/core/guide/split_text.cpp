#include "core/guide/split_text.h"

namespace brelvan {

int splitText(std::string_view text, std::string_view separator, std::vector<std::string>& parts) {
    if (text.empty()) {
        return 0;
    }
    std::vector<std::string> result;
    std::size_t start = 0;
    while (!separator.empty()) {
        const auto found = text.find(separator, start);
        if (found == std::string_view::npos) {
            break;
        }
        result.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    result.emplace_back(text.substr(start));
    parts = std::move(result);
    return static_cast<int>(parts.size());
}

std::string firstAlternative(std::string_view text, std::string_view separator) {
    return std::string(text.substr(0, text.find(separator)));
}

} // namespace brelvan
