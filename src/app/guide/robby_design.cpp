/*
 * Draws the robot character Robby in a 128 by 128 frame from a pose and an animation time. draw
 * places the figure, then paints from back to front: the treads and wheels, the metal body with
 * its chest lights and glow bar, and both two-segment arms. After those come the book, the head
 * with its antenna, visor eyes and speaker grille, and the sparkles. The pose's glow drives the
 * antenna halo, the chest lights and the bar, its mouth value lights the grille, and the time
 * makes the chest lights step.
 */
#include "app/guide/character_designs.h"

#include "app/guide/figure_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace brelvan::app {

namespace {

const QColor Steel(190, 198, 210);
const QColor SteelDark(105, 115, 130);
const QColor Led(60, 230, 255);

// A horizontal gradient, dark at both ends with a bright band at 35 percent of the span, looks
// like polished steel.
QLinearGradient metal(double left, double right) {
    QLinearGradient shine(left, 0, right, 0);
    shine.setColorAt(0, SteelDark);
    shine.setColorAt(0.35, QColor(235, 240, 245));
    shine.setColorAt(1, SteelDark);
    return shine;
}

// An arm of two segments with a pincer at its end.
void drawArm(QPainter& painter, QPointF shoulder, double angle, bool right) {
    const QPointF elbow = armEnd(shoulder, angle, 13, right);
    // Each segment is 13 pixels long, and the forearm turns 12 degrees past the upper arm, so the
    // elbow always bends by the same amount.
    const QPointF hand = armEnd(elbow, angle + 12, 13, right);
    // The dark 7-pixel stroke under the 4-pixel light one gives each segment a 1.5-pixel outline.
    painter.setPen(QPen(SteelDark, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, elbow);
    painter.drawLine(elbow, hand);
    painter.setPen(QPen(Steel, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, elbow);
    painter.drawLine(elbow, hand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 160, 40));
    painter.drawEllipse(elbow, 3.2, 3.2);
    painter.setPen(QPen(SteelDark, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF way = hand - elbow;
    // side is the forearm turned a quarter turn and scaled to 0.3. Each prong reaches 0.35 of the
    // forearm forward and spreads by side. With a forearm of (0, 13), the prongs end at (-3.9,
    // 4.55) and (3.9, 4.55) from the hand.
    const QPointF side(-way.y() * 0.3, way.x() * 0.3);
    painter.drawLine(hand, hand + way * 0.35 + side);
    painter.drawLine(hand, hand + way * 0.35 - side);
}

void drawHead(QPainter& painter, const CharacterPose& pose) {
    painter.save();
    painter.translate(64, 62);
    painter.rotate(pose.headTilt * 0.5);
    painter.translate(-64, -62 + pose.headTilt * 0.2);

    // The antenna's bulb lights up with the pose's glow.
    painter.setPen(QPen(SteelDark, 2));
    painter.drawLine(QPointF(64, 30), QPointF(64, 17));
    // The halo is 3 pixels with no glow and 10 at glow 1. Above glow 0.2 the bulb itself switches
    // to its bright colour.
    const double halo = 3 + 7 * pose.glow;
    QRadialGradient light(QPointF(64, 15), halo);
    light.setColorAt(0, QColor(255, 120, 100, 240));
    light.setColorAt(1, QColor(255, 60, 40, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(64, 15), halo, halo);
    painter.setBrush(pose.glow > 0.2 ? QColor(255, 90, 70) : QColor(170, 40, 40));
    painter.drawEllipse(QPointF(64, 15), 3, 3);

    painter.setPen(QPen(SteelDark.darker(130), 1));
    painter.setBrush(metal(44, 84));
    painter.drawRoundedRect(QRectF(44, 29, 40, 31), 7, 7);
    painter.setBrush(SteelDark);
    painter.drawRoundedRect(QRectF(39, 38, 6, 12), 2, 2);
    painter.drawRoundedRect(QRectF(83, 38, 6, 12), 2, 2);

    // Visor and eyes; closed eyes dim to thin lines.
    painter.setBrush(QColor(25, 30, 45));
    painter.drawRoundedRect(QRectF(48, 35, 32, 12), 5, 5);
    // Openness never drops below 0.12, so closed eyes stay as thin lit lines instead of
    // disappearing.
    const double open = std::max(0.12, 1 - pose.eyesClosed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Led);
    painter.drawEllipse(QPointF(57, 41), 4, 3.5 * open);
    painter.drawEllipse(QPointF(71, 41), 4, 3.5 * open);

    // The speaker grille lights bar by bar as he talks.
    painter.setBrush(QColor(40, 45, 55));
    painter.drawRoundedRect(QRectF(52, 50, 24, 6), 2, 2);
    const int lit = static_cast<int>(std::round(pose.mouth * 5));
    for (int bar = 0; bar < 5; ++bar) {
        // The bars light from the middle out: the centre bar needs lit 1, its neighbours 3 and the
        // outer two 5. At mouth 0.5, lit rounds to 3 and the middle three bars glow.
        const bool on = std::abs(bar - 2) * 2 < lit;
        painter.setBrush(on ? QColor(110, 255, 140) : QColor(70, 80, 90));
        painter.drawRect(QRectF(54 + bar * 4.2, 51.5, 2.6, 3));
    }
    painter.restore();
}

} // namespace

void RobbyDesign::draw(QPainter& painter, const CharacterPose& pose, int time) const {
    placeFigure(painter, pose);

    // Treads.
    painter.setPen(QPen(QColor(30, 30, 35), 1));
    painter.setBrush(QColor(55, 58, 65));
    painter.drawRoundedRect(QRectF(38, 108, 52, 16), 8, 8);
    painter.setBrush(QColor(120, 125, 135));
    for (const double x : {46.0, 58.0, 70.0, 82.0}) {
        painter.drawEllipse(QPointF(x, 116), 4.5, 4.5);
    }
    painter.setBrush(SteelDark);
    painter.drawRect(QRectF(58, 100, 12, 9));

    // Body with its chest of blinking lights.
    painter.setPen(QPen(SteelDark.darker(130), 1));
    painter.setBrush(metal(40, 88));
    painter.drawRoundedRect(QRectF(40, 62, 48, 40), 8, 8);
    painter.setBrush(QColor(40, 45, 55));
    painter.drawRoundedRect(QRectF(50, 70, 28, 18), 3, 3);
    const QColor lights[] = {QColor(255, 80, 80), QColor(255, 210, 60), QColor(90, 230, 110),
                             QColor(80, 170, 255)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // With glow over 0.05, the pattern steps every 150 time units, and light i is dark when
        // time/150 + i is a multiple of 3, so lights 0 and 3 go dark together. Otherwise lights 0
        // and 2 stay on.
        const bool on = pose.glow > 0.05 ? ((time / 150 + i) % 3 != 0) : i % 2 == 0;
        painter.setBrush(on ? lights[i] : lights[i].darker(250));
        painter.drawEllipse(QPointF(56 + i * 5.5, 76), 2, 2);
    }
    painter.setBrush(QColor(90, 230, 110));
    // The bar grows from 6 pixels at glow 0 to 20 at glow 1.
    painter.drawRect(QRectF(54, 82, 20 * (0.3 + 0.7 * pose.glow), 2.5));
    painter.setBrush(SteelDark);
    painter.drawRect(QRectF(58, 58, 12, 6));

    drawArm(painter, QPointF(40, 70), pose.leftArm, false);
    drawArm(painter, QPointF(88, 70), pose.rightArm, true);
    drawBook(painter, QPointF(64, 90), pose.book);
    // The head comes after the arms and book so its side plates stay on top.
    drawHead(painter, pose);
    drawSparkles(painter, QPointF(64, 64), pose.sparkle, time);
    painter.restore();
}

} // namespace brelvan::app
