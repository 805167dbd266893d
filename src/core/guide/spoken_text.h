#pragma once

#include <string>
#include <string_view>

namespace brelvan {
class RandomSource;
}

namespace brelvan::guide {

// The one of a text's "|" alternatives that the character says, chosen at random; empty
// alternatives are never chosen while another has words.
std::string chooseAlternative(std::string_view text, RandomSource& random);

// How long a text stays in the balloon when nothing is heard: time to read it at a relaxed
// pace, and never less than a glance.
int readingTime(std::string_view text);

} // namespace brelvan::guide
