#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace brelvan {

// Every occurrence of lookFor in target, left to right and with exact letter case, replaced
// by replaceWith. An empty lookFor leaves the target as it is.
std::string stringReplace(std::string_view target, std::string_view lookFor,
                          std::string_view replaceWith);

} // namespace brelvan
