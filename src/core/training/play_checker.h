#pragma once

#include <string_view>

namespace brelvan::training {

// In Training Mode every play at the table is checked before it is made. `action` is "H",
// "S", "D", "P" or "R"; false refuses the play (the checker has explained why).
class PlayChecker {
public:
    virtual ~PlayChecker() = default;
    virtual bool CheckPlay(std::string_view action) = 0;
};

} // namespace brelvan::training
