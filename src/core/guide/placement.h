#pragma once

namespace brelvan::guide {

// A window's outer rectangle in screen pixels; for the table, the scale (in hundredths) at which
// the window shows it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int percent = 100;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Just left of the table, centred on it vertically.
ScreenPoint besideTable(const ScreenRect& table, int characterWidth, int characterHeight);

// Where the character stands on a window whose help it gives: centred on it, or with its
// right edge on the window's vertical centre line so that the middle stays in sight.
enum class HelpPlacement { Centred, RightEdgeOnCentre };
ScreenPoint onDialog(const ScreenRect& dialog, HelpPlacement placement, int characterWidth,
                     int characterHeight);

// The betting spot the character points at, at the table's scale.
ScreenPoint bettingSpot(const ScreenRect& table);

} // namespace brelvan::guide
