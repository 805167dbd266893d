#pragma once

#include "core/presentation/table_layout.h"

namespace brelvan::layout {

// How the table is shown on a felt larger than its layout: the whole layout enlarged by one
// factor, which keeps its proportions, and centred; what is left over is bare felt. The factor
// is kept in whole hundredths, so that the pictures drawn for a size can be found again.
struct TableScale {
    int percent = 100;
    Point offset{0, 0}; // where the layout's top-left corner lies on the felt

    double factor() const { return percent / 100.0; }
    // A length of the layout as shown, rounded down.
    int scaled(int length) const;
    // A point of the layout as shown on the felt, and back: a felt pixel names the layout
    // pixel under it, so that a click finds the spot, button or stack it lands on.
    Point toFelt(Point layout) const;
    Point toLayout(Point felt) const;

    bool operator==(const TableScale&) const = default;
};

// The scale for a felt of that size: as large as it fits in both directions, never below
// the layout's own size (a smaller felt shows the layout's top-left part).
TableScale fitTable(int feltWidth, int feltHeight);

} // namespace brelvan::layout
