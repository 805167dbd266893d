#pragma once

#include <QPointF>

class QPainter;

namespace brelvan::app {

// Drawing helpers the characters share.

// The end of an arm of `length` from `shoulder`, `angle` degrees from hanging down, raised
// outwards on the figure's right or left side as seen.
QPointF armEnd(QPointF shoulder, double angle, double length, bool right);
void drawStar(QPainter& painter, QPointF centre, double radius);
// An open book held at the figure's middle, `amount` 0..1 faded in.
void drawBook(QPainter& painter, QPointF centre, double amount);
// Twinkling stars circling the figure.
void drawSparkles(QPainter& painter, QPointF centre, double amount, int time);

} // namespace brelvan::app
