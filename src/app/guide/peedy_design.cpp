/*
 * Draws the parrot character Peedy in a 128 by 128 frame from a pose and an animation time. draw
 * places the figure, then paints from back to front: the tail and feet, the round body and belly,
 * and both wings hung from the shoulders. After those come the book, the head with its crest, eyes
 * and beak, and the sparkles. Each helper sets its own pen and brush and wraps its transform in
 * save and restore.
 */
#include "app/guide/character_designs.h"

#include "app/guide/figure_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brelvan::app {

namespace {

const QColor Scarlet(215, 38, 40);
const QColor ScarletDark(150, 20, 25);
const QColor Sky(40, 110, 210);
const QColor Sun(250, 205, 40);
const QColor Beak(245, 235, 215);

// A wing hangs from its shoulder along the body and opens outwards as the arm angle grows.
void drawWing(QPainter& painter, QPointF shoulder, double angle, bool right) {
    painter.save();
    painter.translate(shoulder);
    // The right wing turns by the negative angle and its path mirrors x. Equal arm angles
    // therefore open both wings outwards symmetrically.
    painter.rotate(right ? -angle : angle);
    // The gradient runs along the wing's own length in rotated coordinates, so yellow stays at the
    // shoulder and blue at the tip in any pose.
    QLinearGradient feathers(0, 0, 0, 34);
    feathers.setColorAt(0, Sun);
    feathers.setColorAt(0.45, QColor(60, 170, 90));
    feathers.setColorAt(1, Sky);
    painter.setPen(QPen(Sky.darker(140), 1));
    painter.setBrush(feathers);
    QPainterPath wing;
    wing.moveTo(0, 0);
    wing.cubicTo(right ? 12 : -12, 6, right ? 10 : -10, 26, right ? 2 : -2, 36);
    wing.cubicTo(right ? -6 : 6, 26, right ? -7 : 7, 8, 0, 0);
    painter.drawPath(wing);
    painter.setPen(QPen(Sky.darker(160), 0.8));
    // Three short strokes near the tip, slanting towards the outer side, mark the feathers.
    for (const double y : {22.0, 27.0, 31.0}) {
        painter.drawLine(QPointF(right ? -3 : 3, y), QPointF(right ? 5 : -5, y + 3));
    }
    painter.restore();
}

void drawHead(QPainter& painter, const CharacterPose& pose) {
    painter.save();
    // The head tilts by half the head tilt in degrees about (64, 60) and drops by 0.2 of it.
    painter.translate(64, 60);
    painter.rotate(pose.headTilt * 0.5);
    painter.translate(-64, -60 + pose.headTilt * 0.2);

    // The crest stands up when he is excited.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ScarletDark);
    // lift is 4 with no glow and 12 at glow 1, raising the crest tips from y 18 to y 10. The crest
    // is drawn before the head so the head covers its roots.
    const double lift = 4 + 8 * pose.glow;
    for (const double x : {-6.0, 0.0, 6.0}) {
        QPainterPath feather;
        feather.moveTo(64 + x - 3, 32);
        feather.quadTo(64 + x * 1.6, 26 - lift, 64 + x * 1.4 + 2, 22 - lift);
        feather.quadTo(64 + x + 3, 28, 64 + x + 3, 32);
        painter.drawPath(feather);
    }
    painter.setBrush(Scarlet);
    painter.drawEllipse(QPointF(64, 46), 17, 16);

    // White cheeks with the eyes.
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(56, 45), 7, 8);
    painter.drawEllipse(QPointF(72, 45), 7, 8);
    for (const double x : {57.0, 71.0}) {
        const double open = 1 - pose.eyesClosed;
        // A yellow iris holds a black pupil, both squashed vertically by how open the eye is.
        // Below 0.15 open, a lower arc shows the eye shut.
        if (open > 0.15) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(250, 220, 60));
            painter.drawEllipse(QPointF(x, 44), 3.6, 3.8 * open);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QPointF(x, 44), 2, 2.2 * open);
        } else {
            painter.setPen(QPen(Qt::black, 1.3));
            painter.drawArc(QRectF(x - 3, 42, 6, 4), 180 * 16, 180 * 16);
        }
    }

    // The hooked beak; the lower half drops as he talks.
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(50, 50, 55));
    // The dark lower beak is drawn first, under the upper one. At mouth 0 it is centred at y 56
    // with a half-height of 3; at mouth 1 it moves to y 59 with 5.5, so it shows as he talks.
    painter.drawEllipse(QPointF(64, 56 + 3 * pose.mouth), 5, 3 + 2.5 * pose.mouth);
    QPainterPath upper;
    upper.moveTo(57, 50);
    upper.cubicTo(60, 46, 70, 46, 71, 51);
    upper.cubicTo(71, 56, 67, 60, 64, 63);
    upper.cubicTo(63, 58, 59, 55, 57, 50);
    painter.setBrush(Beak);
    painter.drawPath(upper);
    painter.restore();
}

} // namespace

void PeedyDesign::draw(QPainter& painter, const CharacterPose& pose, int time) const {
    placeFigure(painter, pose);

    // Tail feathers, then the feet and the round body.
    painter.setPen(QPen(Sky.darker(140), 1));
    painter.setBrush(Sky);
    // The tail and legs come before the body so the body covers their tops.
    painter.drawPolygon(QPolygonF({{58, 100}, {70, 100}, {72, 124}, {64, 126}, {56, 124}}));
    painter.setBrush(Scarlet);
    painter.drawPolygon(QPolygonF({{61, 100}, {67, 100}, {66, 120}, {62, 120}}));
    painter.setPen(QPen(QColor(90, 90, 95), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(56, 104), QPointF(54, 118));
    painter.drawLine(QPointF(72, 104), QPointF(74, 118));
    painter.drawLine(QPointF(50, 119), QPointF(58, 119));
    painter.drawLine(QPointF(70, 119), QPointF(78, 119));
    // The vertical gradient darkens the body towards its bottom.
    QLinearGradient body(0, 56, 0, 110);
    body.setColorAt(0, Scarlet);
    body.setColorAt(1, ScarletDark);
    painter.setPen(QPen(ScarletDark.darker(130), 1));
    painter.setBrush(body);
    painter.drawEllipse(QPointF(64, 82), 20, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 90, 70));
    painter.drawEllipse(QPointF(64, 86), 11, 17);

    // The wings are drawn after the body so they lie on its sides. The head comes after the book
    // so it stays in front.
    drawWing(painter, QPointF(46, 68), pose.leftArm, false);
    drawWing(painter, QPointF(82, 68), pose.rightArm, true);
    drawBook(painter, QPointF(64, 88), pose.book);
    drawHead(painter, pose);
    drawSparkles(painter, QPointF(64, 64), pose.sparkle, time);
    painter.restore();
}

} // namespace brelvan::app
