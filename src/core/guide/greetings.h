#pragma once

#include <string_view>

namespace brelvan::guide {

// What a newly chosen character says as it steps out (with "Greet"); "" for "None" and for
// numbers that name no character.
std::string_view greeting(int agentChar);

} // namespace brelvan::guide
