#pragma once

#include <QString>

class QPainter;

namespace brelvan::app {

// Paints back design 1..6 ("Dots", "Blue", "Red", "Mountain", "Checks", "Piano") into
// (0, 0, CardWidth, CardHeight) of the painter's logical coordinates: a white card whose
// margin frames the design.
void paintBackDesign(QPainter& painter, int backNumber);

// The name of a back design; empty for a number outside 1..6.
QString backDesignName(int backNumber);

} // namespace brelvan::app
