/*
 * Breaks an amount of money into chips: a greedy pass over ChipValues in their order, and a rack
 * that first shows small chips and then hands the rest to the greedy pass.
 */
#include "core/presentation/chip_rules.h"

#include <algorithm>

namespace brelvan {

namespace {

void addChips(Chips& chips, std::int32_t value, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        chips.add(value);
    }
}

void addGreedy(Chips& chips, std::int32_t amount) {
    for (const std::int32_t value : ChipValues) {
        // Takes as many chips of this value as fit and leaves the remainder for the next value.
        addChips(chips, value, amount / value);
        amount %= value;
    }
}

} // namespace

Chips greedyChips(std::int32_t amount) {
    Chips chips;
    addGreedy(chips, std::max(amount, 0));
    return chips;
}

Chips rackChips(std::int32_t tableMoney) {
    Chips chips;
    // Zero or a negative amount adds no chips.
    if (tableMoney <= 5) {
        addChips(chips, 1, tableMoney);
    } else if (tableMoney <= 99) {
        addChips(chips, 1, 5);
        std::int32_t rest = tableMoney - 5;
        // For 60: five 1s, rest 55, two 25s, rest 5, one 5 and no 1s.
        const std::int32_t quarters = std::min(rest / 25, 2);
        addChips(chips, 25, quarters);
        rest -= 25 * quarters;
        addChips(chips, 5, rest / 5);
        addChips(chips, 1, rest % 5);
    } else {
        addChips(chips, 1, 5);
        addChips(chips, 5, 9);
        addChips(chips, 25, 2);
        addGreedy(chips, tableMoney - 100);
    }
    return chips;
}

} // namespace brelvan
