#include "core/guide/placement.h"

#include <cmath>

namespace brelvan::guide {

ScreenPoint besideTable(const ScreenRect& table, int characterWidth, int characterHeight) {
    const double top = table.top + table.height / 2.0 - characterHeight / 2.0;
    return {table.left - characterWidth, static_cast<int>(std::lround(top))};
}

ScreenPoint onDialog(const ScreenRect& dialog, HelpPlacement placement, int characterWidth,
                     int characterHeight) {
    const double centreX = dialog.left + dialog.width / 2.0;
    const double left = placement == HelpPlacement::Centred ? centreX - characterWidth / 2.0
                                                            : centreX - characterWidth;
    const double top = dialog.top + dialog.height / 2.0 - characterHeight / 2.0;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

ScreenPoint bettingSpot(const ScreenRect& table) {
    return {table.left + 205 * table.percent / 100, table.top + 233 * table.percent / 100};
}

} // namespace brelvan::guide
