#pragma once

#include "core/model/chips.h"

#include <cstdint>

namespace brelvan {

// The fewest chips for an amount, largest first: the bet and the insurance bet.
Chips greedyChips(std::int32_t amount);

// The player's rack for the money at the table: always some small chips on show (five 1s,
// nine 5s and two 25s once there are 100), the rest as few chips as possible.
Chips rackChips(std::int32_t tableMoney);

} // namespace brelvan
