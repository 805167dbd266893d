#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brelvan {

// Splits a text at every separator. Returns the number of parts; an empty text gives 0 and
// leaves `parts` as it was. A text that ends with the separator has an empty last part.
int splitText(std::string_view text, std::string_view separator, std::vector<std::string>& parts);

// The part of a text before its first separator (the whole text when there is none).
std::string firstAlternative(std::string_view text, std::string_view separator = "|");

} // namespace brelvan
