#include "core/guide/greetings.h"

namespace brelvan::guide {

std::string_view greeting(int agentChar) {
    switch (agentChar) {
    case 1:
        return "Hello, My name is Merlin.";
    case 2:
        return "Hi, I'm Peedy.";
    case 3:
        return "Hi, I'm Robbie.";
    case 4:
        return "Greetings. I am the Genie.";
    default:
        return "";
    }
}

} // namespace brelvan::guide
