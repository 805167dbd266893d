#pragma once

#include <QPointF>

class QPainter;

namespace brelvan::app {

struct CharacterPose;

// Drawing helpers the characters share.

// Draws the shadow on the ground and saves and sets up the painter for a figure of 128 x 128
// standing at the bottom: a little smaller, so that it can hop, leaning and lifted by the
// pose. The figure's drawing restores the painter.
void placeFigure(QPainter& painter, const CharacterPose& pose);

// The end of an arm of `length` from `shoulder`, `angle` degrees from hanging down, raised
// outwards on the figure's right or left side as seen.
QPointF armEnd(QPointF shoulder, double angle, double length, bool right);
void drawStar(QPainter& painter, QPointF centre, double radius);
// An open book held at the figure's middle, `amount` 0..1 faded in (none at 0).
void drawBook(QPainter& painter, QPointF centre, double amount);
// Twinkling stars circling the figure.
void drawSparkles(QPainter& painter, QPointF centre, double amount, int time);

} // namespace brelvan::app
