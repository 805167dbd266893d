/*
 * Holds a group of chips in a vector, in the order they were added. add(value) builds on the plain
 * add(), and lookups count from 1. A position out of range is reported under the chip fault tag
 * and gives null.
 */
#include "core/model/chips.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <algorithm>

namespace brelvan {

Chip& Chips::add() {
    chips_.emplace_back();
    return chips_.back();
}

Chip& Chips::add(std::int32_t value) {
    Chip& chip = add();
    // The value is narrowed to 16 bits; every listed denomination, up to 1000, fits.
    chip.value = static_cast<std::int16_t>(value);
    return chip;
}

void Chips::remove(std::int32_t value) {
    const auto found = std::find_if(chips_.begin(), chips_.end(),
                                    [value](const Chip& chip) { return chip.value == value; });
    if (found != chips_.end()) {
        chips_.erase(found);
    }
}

const Chip* Chips::item(int position) const {
    // Position 1 is chips_[0]; both 0 and count() + 1 fall through to the fault report.
    if (position >= 1 && position <= count()) {
        return &chips_[static_cast<std::size_t>(position - 1)];
    }
    reportFault(fault_tag::ChipLookup, fault_code::SubscriptOutOfRange, "Subscript out of range");
    return nullptr;
}

std::int32_t Chips::totalValue() const {
    std::int32_t total = 0;
    for (const Chip& chip : chips_) {
        // The 16-bit chip values are summed into a 32-bit total.
        total += chip.value;
    }
    return total;
}

int Chips::countOf(std::int32_t value) const {
    return static_cast<int>(std::count_if(
        chips_.begin(), chips_.end(), [value](const Chip& chip) { return chip.value == value; }));
}

} // namespace brelvan
