#include "core/presentation/table_scale.h"

#include <algorithm>

namespace brelvan::layout {

namespace {

// Whole-number division rounded towards minus infinity, so that pixels left of or above the
// layout map to negative layout pixels, never onto its edge.
int floorDivide(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

} // namespace

int TableScale::scaled(int length) const {
    return floorDivide(length * percent, 100);
}

Point TableScale::toFelt(Point layout) const {
    return {offset.x + scaled(layout.x), offset.y + scaled(layout.y)};
}

Point TableScale::toLayout(Point felt) const {
    return {floorDivide((felt.x - offset.x) * 100, percent),
            floorDivide((felt.y - offset.y) * 100, percent)};
}

TableScale fitTable(int feltWidth, int feltHeight) {
    TableScale fit;
    fit.percent = std::max(100, std::min(floorDivide(feltWidth * 100, FeltWidth),
                                         floorDivide(feltHeight * 100, FeltHeight)));
    fit.offset = {std::max(0, (feltWidth - fit.scaled(FeltWidth)) / 2),
                  std::max(0, (feltHeight - fit.scaled(FeltHeight)) / 2)};
    return fit;
}

} // namespace brelvan::layout
