#pragma once

class QPainter;

namespace brelvan::app {

// Paints the face of a card (1..52) into (0, 0, CardWidth, CardHeight) of the painter's
// logical coordinates: the white card, its corner indices and its pips or court figure.
void paintCardFace(QPainter& painter, int cardNumber);

} // namespace brelvan::app
