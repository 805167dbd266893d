/*
 * Draws the wizard character Merlin with QPainter in a 128 by 128 frame, from a pose and a time in
 * its animation. draw places the figure with placeFigure and computes both hands from the arm
 * angles. It then paints from back to front: the robe with its hem, stars and moon, then the
 * sleeves, the head with its beard and hat, the staff in the left hand, the book and the sparkles.
 * drawHead wraps its tilt in save and restore so its transform stays local. Gestures come from the
 * shared holding gesture.
 */
#include "app/guide/character_designs.h"

#include "app/guide/character_gestures.h"
#include "app/guide/figure_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace brelvan::app {

namespace {

const QColor RobeLight(70, 60, 170);
const QColor RobeDark(32, 24, 96);
const QColor Gold(240, 200, 70);
const QColor Skin(242, 201, 160);
const QColor Beard(245, 245, 240);

// The robe's blue cloth, lit from the left, between two x positions.
void useCloth(QPainter& painter, double left, double right) {
    QLinearGradient cloth(left, 0, right, 0);
    cloth.setColorAt(0, RobeLight);
    cloth.setColorAt(1, RobeDark);
    painter.setPen(QPen(RobeDark.darker(130), 1));
    painter.setBrush(cloth);
}

void drawSleeve(QPainter& painter, QPointF shoulder, QPointF hand) {
    // The wide dark stroke under the narrower light one leaves a 2-pixel dark edge on each side of
    // the sleeve. The hand disc is drawn last, over the sleeve's end.
    painter.setPen(QPen(RobeDark, 13, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(RobeLight, 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Skin);
    painter.drawEllipse(hand, 4.5, 4.5);
}

void drawStaff(QPainter& painter, QPointF hand, double glow, int time) {
    const QPointF top(hand.x() - 2, hand.y() - 34);
    const QPointF bottom(hand.x() + 3, hand.y() + 44);
    painter.setPen(QPen(QColor(110, 70, 35), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(top, bottom);
    // flicker swings between 0.7 and 1.0 over time. The halo radius is 6 with no glow and, at glow
    // 1, between 11.6 and 14.
    const double flicker = 0.85 + 0.15 * std::sin(time / 90.0);
    const double halo = 6 + 8 * glow * flicker;
    QRadialGradient light(top, halo);
    light.setColorAt(0, QColor(255, 255, 220, 230));
    // Glow also raises the middle ring's opacity, from 90 at glow 0 to 230 at glow 1.
    light.setColorAt(0.4, QColor(140, 220, 255, static_cast<int>(90 + 140 * glow)));
    light.setColorAt(1, QColor(140, 220, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(top, halo, halo);
    painter.setBrush(QColor(180, 235, 255));
    painter.drawEllipse(top, 4, 4);
}

void drawHead(QPainter& painter, const CharacterPose& pose) {
    painter.save();
    // The head turns by 0.4 of the tilt in degrees about (64, 58), near the neck, and drops by
    // 0.25 of it. A tilt of 10 turns it 4 degrees and lowers it 2.5 pixels.
    painter.translate(64, 58);
    painter.rotate(pose.headTilt * 0.4);
    painter.translate(-64, -58 + pose.headTilt * 0.25);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Skin);
    painter.drawEllipse(QPointF(64, 46), 12, 13);

    // The beard, long and wavy, over the robe.
    QPainterPath beard;
    beard.moveTo(52, 46);
    beard.cubicTo(50, 62, 56, 80, 64, 98);
    beard.cubicTo(70, 82, 79, 64, 76, 46);
    beard.cubicTo(72, 56, 56, 56, 52, 46);
    painter.setBrush(Beard);
    painter.setPen(QPen(QColor(200, 200, 195), 1));
    painter.drawPath(beard);
    painter.setPen(QPen(QColor(210, 210, 205), 0.8));
    painter.drawLine(QPointF(60, 62), QPointF(62, 82));
    painter.drawLine(QPointF(68, 62), QPointF(66, 82));

    // The mouth opens in the beard as he speaks.
    painter.setPen(Qt::NoPen);
    // The mouth is drawn before the moustache, so the moustache hides its top. Its half-height
    // grows from 0.6 when closed to 3.8 at mouth 1.
    painter.setBrush(QColor(90, 30, 30));
    painter.drawEllipse(QPointF(64, 56.5), 3.2, 0.6 + 3.2 * pose.mouth);
    // Moustache.
    painter.setBrush(Beard);
    painter.setPen(QPen(QColor(200, 200, 195), 0.8));
    painter.drawEllipse(QPointF(59.5, 53), 5.5, 2.4);
    painter.drawEllipse(QPointF(68.5, 53), 5.5, 2.4);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 150, 130));
    painter.drawEllipse(QPointF(64, 49), 2.6, 2.4);

    // Eyes: dots that close to arcs.
    painter.setBrush(QColor(30, 30, 50));
    for (const double x : {59.0, 69.0}) {
        const double open = 1 - pose.eyesClosed;
        // Below 0.15 open, a squashed dot would all but vanish. The lower half arc instead shows a
        // shut eye; it starts at 180 degrees and spans 180, in sixteenths of a degree.
        if (open > 0.15) {
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(x, 44), 1.7, 2.1 * open);
        } else {
            painter.setPen(QPen(QColor(30, 30, 50), 1.2));
            painter.drawArc(QRectF(x - 2, 43, 4, 2.5), 180 * 16, 180 * 16);
        }
    }
    painter.setPen(QPen(Beard, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(56, 40.5), QPointF(61.5, 39.5));
    painter.drawLine(QPointF(66.5, 39.5), QPointF(72, 40.5));

    // The hat with its bent tip, a gold band and stars.
    QPainterPath hat;
    hat.moveTo(48, 36);
    hat.cubicTo(54, 24, 60, 10, 78, 3);
    hat.cubicTo(72, 14, 74, 26, 80, 36);
    hat.closeSubpath();
    // The hat is drawn after the face, so its brim and band cover the forehead.
    useCloth(painter, 48, 80);
    painter.drawPath(hat);
    painter.setBrush(RobeDark);
    painter.drawEllipse(QPointF(64, 36), 21, 4.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawRect(QRectF(50, 31, 28, 3));
    drawStar(painter, QPointF(63, 22), 3);
    drawStar(painter, QPointF(70, 13), 2);
    painter.restore();
}

} // namespace

std::optional<Gesture> MerlinDesign::gesture(const QString& animation) const {
    return holdingGesture(animation);
}

void MerlinDesign::draw(QPainter& painter, const CharacterPose& pose, int time) const {
    placeFigure(painter, pose);

    const QPointF leftShoulder(47, 66);
    const QPointF rightShoulder(81, 66);
    const QPointF leftHand = armEnd(leftShoulder, pose.leftArm, 25, false);
    // The hands are computed first because the sleeves and the staff both end at them.
    const QPointF rightHand = armEnd(rightShoulder, pose.rightArm, 25, true);

    // The robe, widening to the ground, with its gold hem, stars and moon.
    QPainterPath robe;
    robe.moveTo(54, 58);
    robe.lineTo(74, 58);
    robe.cubicTo(84, 62, 86, 70, 88, 80);
    robe.lineTo(98, 120);
    robe.quadTo(64, 128, 30, 120);
    robe.lineTo(40, 80);
    robe.cubicTo(42, 70, 44, 62, 54, 58);
    useCloth(painter, 30, 98);
    painter.drawPath(robe);
    painter.setPen(QPen(Gold, 2.5));
    painter.setBrush(Qt::NoBrush);
    // The hem is the lower part of an ellipse across the robe's foot, starting at 200 degrees and
    // spanning 140, to 340.
    painter.drawArc(QRectF(30, 112, 68, 16), 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    drawStar(painter, QPointF(52, 100), 3.2);
    drawStar(painter, QPointF(80, 108), 2.6);
    drawStar(painter, QPointF(62, 112), 2.2);
    painter.drawEllipse(QPointF(78, 88), 4.5, 4.5);
    // A robe-coloured disc, offset up and right over the gold disc, leaves a crescent moon.
    painter.setBrush(RobeDark);
    painter.drawEllipse(QPointF(80, 86.5), 4, 4);

    drawSleeve(painter, leftShoulder, leftHand);
    drawSleeve(painter, rightShoulder, rightHand);
    // The head follows the robe and sleeves so the beard lies over them. The staff follows the
    // head so it stands in front.
    drawHead(painter, pose);
    drawStaff(painter, leftHand, pose.glow, time);
    drawBook(painter, QPointF(64, 83), pose.book);
    drawSparkles(painter, QPointF(64, 62), pose.sparkle, time);
    painter.restore();
}

} // namespace brelvan::app
