/*
 * Shared painting helpers for the 128 x 128 character figures. placeFigure draws the ground
 * shadow, then leaves the painter saved and transformed, and the figure's own draw must restore
 * it. armEnd turns a pose angle into a hand point. drawBook and drawSparkles paint props faded by
 * an amount, and drawSparkles uses drawStar for each twinkle.
 */
#include "app/guide/figure_drawing.h"

#include "app/guide/character_design.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace brelvan::app {

void placeFigure(QPainter& painter, const CharacterPose& pose) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow stays on the ground as the figure hops.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // Drawn before the save and transform, so the shadow neither leans nor lifts. It narrows as
    // the figure rises: bob 10 gives a half-width of 30 - 6 = 24.
    painter.drawEllipse(QPointF(64, 122), 30 - pose.bob * 0.6, 4);
    painter.save();
    // The pivot is at the feet (64,124): scale to 0.9 and lean around that point, then shift back
    // and up by bob, so a positive bob lifts the figure.
    painter.translate(64, 124);
    painter.scale(0.9, 0.9);
    painter.rotate(pose.lean);
    painter.translate(-64, -124 - pose.bob);
}

QPointF armEnd(QPointF shoulder, double angle, double length, bool right) {
    const double radians = angle * std::numbers::pi / 180.0;
    const double dx = std::sin(radians) * length;
    // Angle 0 hangs straight down and 90 points straight out; for example shoulder (82,62), angle
    // 90, length 27 and right give (109,62).
    return {shoulder.x() + (right ? dx : -dx), shoulder.y() + std::cos(radians) * length};
}

void drawStar(QPainter& painter, QPointF centre, double radius) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones at 45% of it, 36 degrees apart starting
        // straight up, which gives five points.
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.drawPath(star);
}

void drawBook(QPainter& painter, QPointF centre, double amount) {
    if (amount <= 0.01) {
        return;
    }
    painter.save();
    painter.setOpacity(amount);
    // The book's shapes are laid out around (64,83); this shift moves them to centre.
    painter.translate(centre - QPointF(64, 83));
    painter.setPen(QPen(QColor(90, 40, 20), 1.5));
    painter.setBrush(QColor(130, 50, 30));
    painter.drawRoundedRect(QRectF(45, 74, 38, 20), 2, 2);
    painter.setBrush(QColor(255, 250, 230));
    painter.setPen(QPen(QColor(160, 150, 120), 0.8));
    painter.drawRect(QRectF(47, 72, 16, 19));
    painter.drawRect(QRectF(65, 72, 16, 19));
    for (int line = 0; line < 4; ++line) {
        const double y = 76 + line * 4;
        painter.drawLine(QPointF(49, y), QPointF(61, y));
        painter.drawLine(QPointF(67, y), QPointF(79, y));
    }
    painter.restore();
}

void drawSparkles(QPainter& painter, QPointF centre, double amount, int time) {
    if (amount <= 0.01) {
        return;
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        // Nine stars 40 degrees apart wheel round together, their radius swinging 32..48 and
        // squashed to 90% vertically; twinkle 0..1 sets both opacity (40..100% of amount) and star
        // size (2.5..5).
        const double a = i * 2 * std::numbers::pi / 9 + time / 700.0;
        const double radius = 40 + 8 * std::sin(time / 200.0 + i);
        const QPointF star(centre.x() + radius * std::cos(a),
                           centre.y() + radius * 0.9 * std::sin(a));
        const double twinkle = 0.5 + 0.5 * std::sin(time / 80.0 + i * 1.7);
        painter.setOpacity(amount * (0.4 + 0.6 * twinkle));
        painter.setBrush(i % 3 == 0 ? QColor(255, 255, 255) : QColor(255, 225, 110));
        drawStar(painter, star, 2.5 + 2.5 * twinkle);
    }
    painter.restore();
}

} // namespace brelvan::app
