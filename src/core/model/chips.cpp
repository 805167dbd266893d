#include "core/model/chips.h"

#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <algorithm>

namespace brelvan {

Chip& Chips::Add() {
    chips_.emplace_back();
    return chips_.back();
}

Chip& Chips::Add(std::int32_t value) {
    Chip& chip = Add();
    chip.Value = static_cast<std::int16_t>(value);
    return chip;
}

void Chips::Remove(std::int32_t value) {
    const auto found = std::find_if(chips_.begin(), chips_.end(),
                                    [value](const Chip& chip) { return chip.Value == value; });
    if (found != chips_.end()) {
        chips_.erase(found);
    }
}

const Chip* Chips::Item(int position) const {
    if (position >= 1 && position <= Count()) {
        return &chips_[static_cast<std::size_t>(position - 1)];
    }
    ReportFault(fault_tag::ChipLookup, fault_code::SubscriptOutOfRange, "Subscript out of range");
    return nullptr;
}

std::int32_t Chips::TotalValue() const {
    std::int32_t total = 0;
    for (const Chip& chip : chips_) {
        total += chip.Value;
    }
    return total;
}

int Chips::countOf(std::int32_t value) const {
    return static_cast<int>(std::count_if(
        chips_.begin(), chips_.end(), [value](const Chip& chip) { return chip.Value == value; }));
}

} // namespace brelvan
