#pragma once

#include "app/cards/card_numbers.h"

#include <QRectF>

class QPainter;

namespace brelvan::app {

// Paints the framed picture of a Jack, Queen or King of the suit into `panel`: a half-length
// figure in suit-coloured clothes, mirrored top to bottom like a printed court card.
void paintCourtPanel(QPainter& painter, const QRectF& panel, Suit suit, int rank);

} // namespace brelvan::app
