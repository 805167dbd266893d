#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace brelvan::app {

// The shape every card shares: a white card with rounded corners and a thin border.

// The card's outline in logical pixels, filling (0, 0, CardWidth, CardHeight).
QPainterPath cardOutline();

// Paints the blank white card with its border.
void paintBlankCard(QPainter& painter);

} // namespace brelvan::app
