#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace brelvan {

// The chip denominations, largest first.
inline constexpr std::array<std::int32_t, 5> ChipValues = {1000, 100, 25, 5, 1};

struct Chip {
    std::int16_t value = 0;
};

// A stack or group of chips, in the order they were added.
class Chips {
public:
    Chip& add();
    // Adds a chip of the given value.
    Chip& add(std::int32_t value);
    // Removes the first chip of that value; nothing when there is none.
    void remove(std::int32_t value);
    // The chip at a 1-based position; a missing one is reported and gives nothing.
    const Chip* item(int position) const;
    int count() const { return static_cast<int>(chips_.size()); }
    std::int32_t totalValue() const;
    // How many chips of one value the group holds.
    int countOf(std::int32_t value) const;

    auto begin() const { return chips_.begin(); }
    auto end() const { return chips_.end(); }

private:
    std::vector<Chip> chips_;
};

} // namespace brelvan
