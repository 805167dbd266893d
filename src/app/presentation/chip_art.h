#pragma once

#include "core/presentation/table_layout.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

namespace brelvan::app {

// The chips the table draws: a 32 x 32 side view for the rack and a small one for the bet spot
// and the insurance line, for the values 1, 5, 25, 100 and 1000, each in its own colours.

inline constexpr QSize RackChipSize{layout::RackChipSize, layout::RackChipSize};
inline constexpr QSize SmallChipSize{layout::SmallChipWidth, layout::SmallChipHeight};
// How much higher each further chip of a stack lies.
inline constexpr int RackChipStep = layout::RackChipRise;
inline constexpr int SmallChipStep = layout::SmallChipRise;

// A chip as drawn: its value and the top left of its picture.
struct PlacedChip {
    int value = 0;
    QPoint topLeft;
    bool operator==(const PlacedChip&) const = default;
};

// The colours of a value's chips, for anything else that shows them.
QColor chipBodyColour(int value);
QColor chipSpotColour(int value);

// Cached pictures, transparent around the chip; an unknown value gives a null pixmap.
QPixmap rackChipPicture(int value, qreal devicePixelRatio);
QPixmap smallChipPicture(int value, qreal devicePixelRatio);

} // namespace brelvan::app
