#pragma once

#include "app/cards/card_numbers.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace brelvan::app {

// The four suit symbols as vector outlines, so that they look the same on every machine
// (font glyphs for them differ from one font to the next).

// The outline of a suit symbol, centred on (0, 0) and 1 unit high.
const QPainterPath& suitPath(Suit suit);

// Red for hearts and diamonds, black for clubs and spades, as printed on cards.
QColor suitColor(Suit suit);

// Fills a suit symbol of the given height centred on `centre`, upside down when `inverted`.
void paintSuit(QPainter& painter, Suit suit, const QPointF& centre, qreal height,
               bool inverted = false);

} // namespace brelvan::app
