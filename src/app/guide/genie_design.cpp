/*
 * Paints the Genie in the 128 x 128 frame that placeFigure sets up. draw calls placeFigure, then
 * paints back to front the smoke and lamp, chest and vest, arms, book, head and sparkles, and ends
 * with the restore that matches placeFigure's save. The pose sets arm angles, head tilt, eye
 * closing, mouth opening, lamp glow and the book and sparkle fades, while time drives the smoke's
 * sway and the sparkles. Each shape sets its own pen and brush before it is drawn.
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

const QColor Skin(70, 150, 225);
const QColor SkinDark(40, 100, 175);
const QColor Gold(240, 195, 60);
const QColor Vest(120, 40, 140);

void drawArm(QPainter& painter, QPointF shoulder, QPointF hand) {
    // A wider dark stroke under a narrower light one leaves a 1.5 px outline on each side of the
    // arm.
    painter.setPen(QPen(SkinDark, 11, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(Skin, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    // The gold cuff covers 78% to 86% of the way from shoulder to hand.
    const QPointF cuff = shoulder + (hand - shoulder) * 0.78;
    painter.setPen(QPen(Gold, 5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(cuff, shoulder + (hand - shoulder) * 0.86);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Skin);
    painter.drawEllipse(hand, 5, 5);
}

// The lamp he rises from, and the smoke that is his lower half.
void drawLampAndSmoke(QPainter& painter, double glow, int time) {
    // Shifts the smoke's control points by up to 2 px either way as time passes.
    const double sway = std::sin(time / 300.0) * 2;
    QPainterPath smoke;
    smoke.moveTo(52, 86);
    smoke.cubicTo(50 + sway, 98, 72 + sway, 100, 66, 108);
    smoke.cubicTo(62, 112, 60, 112, 62, 114);
    smoke.lineTo(66, 114);
    smoke.cubicTo(78 - sway, 104, 62, 98, 76, 86);
    smoke.closeSubpath();
    QLinearGradient mist(0, 86, 0, 114);
    mist.setColorAt(0, Skin.lighter(115));
    mist.setColorAt(1, QColor(170, 210, 245));
    painter.setPen(Qt::NoPen);
    painter.setBrush(mist);
    painter.drawPath(smoke);

    // Drawn before the lamp so that the lamp covers its centre; as glow goes from 0 to 1, the
    // radius grows from 12 to 22 and the centre alpha from 0 to 200.
    if (glow > 0.01) {
        QRadialGradient light(QPointF(64, 116), 12 + 10 * glow);
        light.setColorAt(0, QColor(255, 230, 140, static_cast<int>(200 * glow)));
        light.setColorAt(1, QColor(255, 230, 140, 0));
        painter.setBrush(light);
        painter.drawEllipse(QPointF(64, 116), 12 + 10 * glow, 12 + 10 * glow);
    }
    QPainterPath lamp;
    lamp.moveTo(48, 116);
    lamp.cubicTo(48, 124, 80, 124, 80, 116);
    lamp.lineTo(94, 110);
    lamp.lineTo(84, 118);
    lamp.cubicTo(80, 128, 48, 128, 44, 118);
    lamp.closeSubpath();
    painter.setPen(QPen(Gold.darker(150), 1));
    painter.setBrush(Gold);
    painter.drawPath(lamp);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Gold.darker(130), 2));
    // Qt arc angles are in 1/16 degree: starting at the top and sweeping 180 degrees anticlockwise
    // draws the left half, as the handle.
    painter.drawArc(QRectF(36, 112, 12, 10), 90 * 16, 180 * 16);
}

void drawHead(QPainter& painter, const CharacterPose& pose) {
    painter.save();
    // The tilt pivots about the neck point (64,56) by half the tilt in degrees, and the head also
    // drops by a fifth of it.
    painter.translate(64, 56);
    painter.rotate(pose.headTilt * 0.5);
    painter.translate(-64, -56 + pose.headTilt * 0.2);

    // The topknot, swaying over his shaved head.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(25, 25, 35));
    QPainterPath hair;
    hair.moveTo(60, 30);
    hair.cubicTo(58, 18, 74, 14, 80, 22);
    hair.cubicTo(76, 20, 68, 22, 68, 30);
    hair.closeSubpath();
    painter.drawPath(hair);
    painter.setBrush(Gold);
    painter.drawRect(QRectF(60, 27, 8, 4));

    painter.setBrush(Skin);
    painter.drawEllipse(QPointF(64, 43), 13, 14);
    painter.setBrush(Gold);
    painter.drawEllipse(QPointF(51, 48), 2, 2);
    painter.drawEllipse(QPointF(77, 48), 2, 2);

    for (const double x : {59.0, 69.0}) {
        const double open = 1 - pose.eyesClosed;
        // Below 15% open, a lid line replaces the eye; for example eyesClosed 0.9 leaves 0.1 and
        // draws the lower-half arc.
        if (open > 0.15) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(x, 41), 2.8, 2.6 * open);
            painter.setBrush(QColor(20, 20, 30));
            painter.drawEllipse(QPointF(x + 0.4, 41), 1.5, 1.6 * open);
        } else {
            painter.setPen(QPen(QColor(20, 20, 30), 1.2));
            painter.drawArc(QRectF(x - 2.5, 40, 5, 3), 180 * 16, 180 * 16);
        }
    }
    painter.setPen(QPen(QColor(25, 25, 35), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(55, 36.5), QPointF(61.5, 37.5));
    painter.drawLine(QPointF(66.5, 37.5), QPointF(73, 36.5));

    // A broad smile that opens as he speaks, and his little pointed beard.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 20, 40));
    QPainterPath mouth;
    mouth.moveTo(58, 49);
    // The lower lip's control point drops 5 px at mouth 1, opening the smile, while the upper edge
    // returns almost straight.
    mouth.quadTo(64, 52 + 5 * pose.mouth, 70, 49);
    mouth.quadTo(64, 50.5, 58, 49);
    painter.drawPath(mouth);
    painter.setBrush(QColor(25, 25, 35));
    painter.drawPolygon(QPolygonF({{61, 55}, {67, 55}, {64, 63}}));
    painter.restore();
}

} // namespace

void GenieDesign::draw(QPainter& painter, const CharacterPose& pose, int time) const {
    placeFigure(painter, pose);
    drawLampAndSmoke(painter, pose.glow, time);

    // A broad chest in an open purple vest, with a golden sash.
    QPainterPath chest;
    chest.moveTo(44, 60);
    chest.cubicTo(54, 54, 74, 54, 84, 60);
    chest.lineTo(78, 88);
    chest.lineTo(50, 88);
    chest.closeSubpath();
    painter.setPen(QPen(SkinDark, 1));
    painter.setBrush(Skin);
    painter.drawPath(chest);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vest);
    painter.drawPolygon(QPolygonF({{44, 60}, {56, 57}, {58, 88}, {50, 88}}));
    painter.drawPolygon(QPolygonF({{84, 60}, {72, 57}, {70, 88}, {78, 88}}));
    painter.setBrush(Gold);
    painter.drawRoundedRect(QRectF(49, 84, 30, 6), 3, 3);

    const QPointF leftShoulder(46, 62);
    const QPointF rightShoulder(82, 62);
    drawArm(painter, leftShoulder, armEnd(leftShoulder, pose.leftArm, 27, false));
    // Both arms have length 27; armEnd mirrors the left one outwards.
    drawArm(painter, rightShoulder, armEnd(rightShoulder, pose.rightArm, 27, true));
    drawBook(painter, QPointF(64, 80), pose.book);
    // The head is drawn after the arms and book so it overlaps them, and the sparkles come last so
    // they lie on top.
    drawHead(painter, pose);
    drawSparkles(painter, QPointF(64, 60), pose.sparkle, time);
    // Matches the save made in placeFigure.
    painter.restore();
}

} // namespace brelvan::app
