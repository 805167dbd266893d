#include "presentation/table_layout.h"

namespace brelvan::layout {

int splitHandX(int splitPositionCounter) {
    static constexpr std::array<int, 4> xs = {120, 285, 385, 485};
    const int index = splitPositionCounter - 2;
    return (index >= 0 && index < static_cast<int>(xs.size())) ? xs[static_cast<std::size_t>(index)]
                                                               : xs.back();
}

bool reachesChipArea(int cardX, int cardY) {
    return cardX + CardWidth > ChipAreaOrigin.x && cardY + CardHeight > ChipAreaOrigin.y;
}

} // namespace brelvan::layout
