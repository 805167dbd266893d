/*
 * Paints the picture on a court card: paintCourtPanel fills the panel with paper colour and maps
 * it onto a design grid 44 units wide and 77 high. It frames the grid in the suit's colour and
 * paints the same half-length figure twice, once upright and once turned half round the centre,
 * each clipped to one half. paintHalfFigure picks colours from the suit and rank, enlarges the
 * figure about its axis and calls the King, Queen or Jack painter, which stacks body parts back to
 * front. Every part goes through fillAndOutline, which leaves its pen and brush set, so each part
 * sets its own before drawing.
 */
#include "app/cards/court_figures.h"

#include "app/cards/suit_symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brelvan::app {

namespace {

// The figures are drawn on a fixed grid: one half of the panel is DesignWidth wide and
// DesignHalfHeight high, with the head near the top and the waist at the bottom edge.
constexpr qreal DesignWidth = 44;
constexpr qreal DesignHalfHeight = 38.5;
constexpr qreal Cx = 23; // the figure's axis, a little right so the corner pip has room
constexpr qreal FigureScale = 1.15;

// These colours are the same for every suit and rank; only Palette changes with the card.
const QColor Ink(0x1a, 0x1a, 0x1a);
const QColor Paper(0xfc, 0xf7, 0xe8);
const QColor Flesh(0xf8, 0xd9, 0xb8);
const QColor Gold(0xf1, 0xc2, 0x32);
const QColor Steel(0xd8, 0xdc, 0xe2);
const QColor Ermine(0xff, 0xff, 0xff);

struct Palette {
    bool red = false; // a red suit
    QColor main;      // the suit's colour: the robe
    QColor accent;    // the other court colour: sleeves, jewels, trim
    QColor hair;
};

// The black-suit accent has the same value as the red-suit robe, so both colours of a pair show on
// every card. Hair goes by rank, and any rank other than King or Queen gets the third colour,
// matching paintHalfFigure, which paints a Jack for those ranks too.
Palette paletteFor(Suit suit, int rank) {
    Palette palette;
    palette.red = isRed(suit);
    if (palette.red) {
        palette.main = QColor(0xc8, 0x1e, 0x2a);
        palette.accent = QColor(0x2a, 0x4f, 0xa8);
    } else {
        palette.main = QColor(0x23, 0x27, 0x3a);
        palette.accent = QColor(0xc8, 0x1e, 0x2a);
    }
    switch (rank) {
    case King:
        palette.hair = QColor(0xb8, 0xb2, 0xa6);
        break;
    case Queen:
        palette.hair = QColor(0xe2, 0xa9, 0x3c);
        break;
    default:
        palette.hair = QColor(0x7a, 0x4a, 0x20);
        break;
    }
    return palette;
}

// Both pen and brush stay set after the call, so a caller that goes on to draw without an outline
// must clear the pen itself. Widths are in design units, so lines thicken and thin with the panel.
void fillAndOutline(QPainter& painter, const QPainterPath& path, const QBrush& brush,
                    qreal lineWidth = 0.45) {
    painter.setPen(QPen(Ink, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brush);
    painter.drawPath(path);
}

// Wraps an ellipse in a path, because fillAndOutline draws only paths.
QPainterPath ellipse(const QPointF& centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// --- The body -------------------------------------------------------------------------------

QPainterPath robeOutline() {
    // From the neck at y 20 the robe flares to the shoulders at y 26, then runs down to y 39.5.
    // That is one unit past the half's edge, so no gap shows along the clipped waist.
    QPainterPath robe;
    robe.moveTo(Cx - 3, 20);
    robe.cubicTo(Cx - 8, 21.5, Cx - 11.5, 22.5, Cx - 13, 26);
    robe.lineTo(Cx - 15.5, DesignHalfHeight + 1);
    robe.lineTo(Cx + 15.5, DesignHalfHeight + 1);
    robe.lineTo(Cx + 13, 26);
    robe.cubicTo(Cx + 11.5, 22.5, Cx + 8, 21.5, Cx + 3, 20);
    robe.closeSubpath();
    return robe;
}

void paintRobe(QPainter& painter, const Palette& palette) {
    // A horizontal gradient across the robe's width, lightest just left of the axis (stop 0.45).
    // Black suits are lightened by 150 against 112 for red.
    QLinearGradient cloth(Cx - 15, 0, Cx + 15, 0);
    cloth.setColorAt(0, palette.main.darker(125));
    cloth.setColorAt(0.45, palette.main.lighter(palette.red ? 112 : 150));
    cloth.setColorAt(1, palette.main.darker(135));
    fillAndOutline(painter, robeOutline(), cloth);
}

// Sleeves: the accent colour over the outer edges of the robe, with a gold cuff line.
void paintSleeves(QPainter& painter, const Palette& palette) {
    // side −1 and 1 mirror each x about the axis Cx, so one path description gives both sleeves.
    for (int side : {-1, 1}) {
        QPainterPath sleeve;
        sleeve.moveTo(Cx + side * 13, 26);
        sleeve.lineTo(Cx + side * 15.5, DesignHalfHeight + 1);
        sleeve.lineTo(Cx + side * 10.8, DesignHalfHeight + 1);
        sleeve.cubicTo(Cx + side * 10.8, 33, Cx + side * 10.4, 29, Cx + side * 11.2, 25);
        sleeve.closeSubpath();
        fillAndOutline(painter, sleeve, palette.accent);
        painter.setPen(QPen(Gold, 0.9));
        painter.drawLine(QPointF(Cx + side * 11, 34), QPointF(Cx + side * 14.9, 34));
    }
}

void paintNeck(QPainter& painter) {
    // Drawn before the collar, ruff or bodice, which cover its lower end.
    fillAndOutline(painter, ellipse(QPointF(Cx, 19.5), 2.1, 3), Flesh);
}

// --- The head -------------------------------------------------------------------------------

void paintFace(QPainter& painter, bool bearded) {
    // The cheek ellipses use alpha 110 so the skin shows through them.
    fillAndOutline(painter, ellipse(QPointF(Cx, 13.5), 4.4, 5.4), Flesh);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xa0, 0x90, 110));
    painter.drawEllipse(QPointF(Cx - 2.6, 15.2), 1.0, 0.7);
    painter.drawEllipse(QPointF(Cx + 2.6, 15.2), 1.0, 0.7);
    painter.setBrush(Ink);
    painter.drawEllipse(QPointF(Cx - 1.6, 12.9), 0.5, 0.45);
    painter.drawEllipse(QPointF(Cx + 1.6, 12.9), 0.5, 0.45);

    // Brows and nose form one path, with moveTo starting each stroke; NoBrush keeps these open
    // curves from being filled.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, 0.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath brows;
    brows.moveTo(Cx - 2.6, 11.8);
    brows.quadTo(Cx - 1.6, 11.1, Cx - 0.7, 11.7);
    brows.moveTo(Cx + 0.7, 11.7);
    brows.quadTo(Cx + 1.6, 11.1, Cx + 2.6, 11.8);
    brows.moveTo(Cx - 0.1, 13.2);
    brows.quadTo(Cx - 0.6, 15.0, Cx + 0.4, 15.3);
    painter.drawPath(brows);

    // A bearded face gets no mouth here; paintBeard draws one over the beard, which would
    // otherwise cover this one.
    if (!bearded) {
        painter.setPen(QPen(QColor(0xb0, 0x20, 0x30), 0.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath mouth;
        mouth.moveTo(Cx - 1.1, 16.8);
        mouth.quadTo(Cx, 17.4, Cx + 1.1, 16.8);
        painter.drawPath(mouth);
    }
}

void paintBeard(QPainter& painter, const Palette& palette) {
    // Runs from the jaw at y 13.8 down to a point at the chin, y 24, then back up along a curve
    // that dips to y 15.6 under the nose, leaving the upper lip bare.
    QPainterPath beard;
    beard.moveTo(Cx - 4.4, 13.8);
    beard.cubicTo(Cx - 4.8, 18.5, Cx - 2.6, 22.5, Cx, 24);
    beard.cubicTo(Cx + 2.6, 22.5, Cx + 4.8, 18.5, Cx + 4.4, 13.8);
    beard.cubicTo(Cx + 3.4, 15.6, Cx + 2.4, 16.0, Cx, 15.6);
    beard.cubicTo(Cx - 2.4, 16.0, Cx - 3.4, 15.6, Cx - 4.4, 13.8);
    fillAndOutline(painter, beard, palette.hair);
    // Lines of the beard and the mouth in it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.hair.darker(150), 0.35));
    // Three strands lean in towards the chin: the lower end's offset is scaled by 0.6, so x 2 runs
    // from Cx + 2 at y 18.5 to Cx + 1.2 at y 22.
    for (qreal x : {-2.0, 0.0, 2.0}) {
        painter.drawLine(QPointF(Cx + x, 18.5), QPointF(Cx + x * 0.6, 22));
    }
    painter.setPen(QPen(QColor(0xa0, 0x20, 0x30), 0.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(Cx - 0.9, 17.3), QPointF(Cx + 0.9, 17.3));
}

// --- The King: crown, beard, ermine collar and a sword ---------------------------------------

void paintCrown(QPainter& painter, const Palette& palette) {
    // Five points: the outer tips at Cx ± 6.6, y 2.6, the middle one highest at y 1.2, and two low
    // notches between them.
    QPainterPath crown;
    crown.moveTo(Cx - 5.8, 9.6);
    crown.lineTo(Cx - 6.6, 2.6);
    crown.lineTo(Cx - 3.3, 5.6);
    crown.lineTo(Cx, 1.2);
    crown.lineTo(Cx + 3.3, 5.6);
    crown.lineTo(Cx + 6.6, 2.6);
    crown.lineTo(Cx + 5.8, 9.6);
    crown.closeSubpath();
    // A vertical gradient spanning the crown's height, from y 1 to y 10.
    QLinearGradient shine(0, 1, 0, 10);
    shine.setColorAt(0, Gold.lighter(125));
    shine.setColorAt(1, Gold.darker(120));
    fillAndOutline(painter, crown, shine);
    // The band is built in an immediately called lambda because fillAndOutline takes a path, not a
    // rectangle.
    fillAndOutline(
        painter,
        [] {
            QPainterPath band;
            band.addRect(QRectF(Cx - 6.0, 7.6, 12.0, 2.2));
            return band;
        }(),
        Gold.darker(110));
    // Gold balls sit on the three tall points, each 0.2 above its path tip.
    for (const QPointF& tip : {QPointF(Cx - 6.6, 2.4), QPointF(Cx, 1.0), QPointF(Cx + 6.6, 2.4)}) {
        fillAndOutline(painter, ellipse(tip, 0.9, 0.9), Gold.lighter(115), 0.35);
    }
    // The jewels on the band have no outline; main.lighter gives the middle one the suit's colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.accent);
    painter.drawEllipse(QPointF(Cx - 3.3, 8.7), 0.8, 0.7);
    painter.drawEllipse(QPointF(Cx + 3.3, 8.7), 0.8, 0.7);
    painter.setBrush(palette.main.lighter(130));
    painter.drawEllipse(QPointF(Cx, 8.7), 0.9, 0.8);
}

void paintKingsHair(QPainter& painter, const Palette& palette) {
    // Only the sides show: the face, painted later, covers the middle between y 9 and y 17.
    QPainterPath hair;
    hair.moveTo(Cx - 5.6, 9);
    hair.cubicTo(Cx - 6.8, 12, Cx - 6.2, 16, Cx - 4.2, 17);
    hair.lineTo(Cx + 4.2, 17);
    hair.cubicTo(Cx + 6.2, 16, Cx + 6.8, 12, Cx + 5.6, 9);
    hair.closeSubpath();
    fillAndOutline(painter, hair, palette.hair);
}

void paintErmineCollar(QPainter& painter) {
    // A lens across the shoulders, highest at the outer points (y 25.5), drawn over the neck's
    // base and the top of the front band.
    QPainterPath collar;
    collar.moveTo(Cx - 12.8, 25.5);
    collar.cubicTo(Cx - 9, 21, Cx - 5, 21, Cx, 22);
    collar.cubicTo(Cx + 5, 21, Cx + 9, 21, Cx + 12.8, 25.5);
    collar.cubicTo(Cx + 9, 28.5, Cx + 5, 28.5, Cx, 27.6);
    collar.cubicTo(Cx - 5, 28.5, Cx - 9, 28.5, Cx - 12.8, 25.5);
    fillAndOutline(painter, collar, Ermine);
    // The ermine's black tails.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    // Six tails, 4 units apart, spread evenly about the axis.
    for (qreal x : {-10.0, -6.0, -2.0, 2.0, 6.0, 10.0}) {
        // The two inner tails sit 0.6 higher than the rest.
        const qreal y = 25.3 - (x == -2.0 || x == 2.0 ? 0.6 : 0.0);
        QPainterPath tail;
        tail.moveTo(Cx + x, y - 1.1);
        tail.lineTo(Cx + x + 0.6, y + 0.9);
        tail.lineTo(Cx + x - 0.6, y + 0.9);
        tail.closeSubpath();
        painter.drawPath(tail);
    }
}

void paintRoyalFront(QPainter& painter, const Palette& palette) {
    QPainterPath band;
    // Height 38.5 − 27.5 + 1 = 12, so the band ends at y 39.5, level with the robe's hem.
    band.addRect(QRectF(Cx - 2.8, 27.5, 5.6, DesignHalfHeight - 27.5 + 1));
    fillAndOutline(painter, band, Gold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.accent);
    for (qreal y : {30.0, 34.5}) {
        QPainterPath lozenge;
        lozenge.moveTo(Cx, y - 1.8);
        lozenge.lineTo(Cx + 1.6, y);
        lozenge.lineTo(Cx, y + 1.8);
        lozenge.lineTo(Cx - 1.6, y);
        lozenge.closeSubpath();
        painter.drawPath(lozenge);
    }
}

void paintSword(QPainter& painter) {
    // The blade lies on the figure's right, just inside the sleeve's outer edge.
    const qreal x = Cx + 12.3;
    QPainterPath blade;
    blade.moveTo(x, 0.8);
    blade.lineTo(x + 1.2, 3);
    blade.lineTo(x + 1.2, 27.5);
    blade.lineTo(x - 1.2, 27.5);
    blade.lineTo(x - 1.2, 3);
    blade.closeSubpath();
    // The gradient runs across the blade's 2.4-unit width, white along its middle.
    QLinearGradient steel(x - 1.2, 0, x + 1.2, 0);
    steel.setColorAt(0, Steel.darker(125));
    steel.setColorAt(0.5, Qt::white);
    steel.setColorAt(1, Steel.darker(140));
    fillAndOutline(painter, blade, steel, 0.4);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(x - 4, 27.3, 8, 1.8), 0.8, 0.8);
    fillAndOutline(painter, guard, Gold, 0.4);
    fillAndOutline(painter, ellipse(QPointF(x, 31.5), 2.2, 2.0), Flesh); // the hand
}

// Painter's order, back to front: the neck goes after the front band, so the collar can cover
// both, and the beard follows the face that it overlaps. The sword comes last, over the sleeve.
void paintKing(QPainter& painter, const Palette& palette) {
    paintRobe(painter, palette);
    paintSleeves(painter, palette);
    paintRoyalFront(painter, palette);
    paintNeck(painter);
    paintKingsHair(painter, palette);
    paintErmineCollar(painter);
    paintFace(painter, true);
    paintBeard(painter, palette);
    paintCrown(painter, palette);
    paintSword(painter);
}

// --- The Queen: long hair, veil, coronet with pearls, a low neckline and a rose -------------

void paintVeil(QPainter& painter, const Palette& palette) {
    // The veil is the first part paintQueen draws, so it shows only around the head and past the
    // shoulders.
    QPainterPath veil;
    veil.moveTo(Cx - 5, 6.5);
    veil.cubicTo(Cx - 9, 8, Cx - 11, 16, Cx - 12.5, 24.5);
    veil.lineTo(Cx + 12.5, 24.5);
    veil.cubicTo(Cx + 11, 16, Cx + 9, 8, Cx + 5, 6.5);
    veil.closeSubpath();
    fillAndOutline(painter, veil, palette.accent.lighter(115));
}

void paintQueensHair(QPainter& painter, const Palette& palette) {
    // Two long locks reach y 23 on each side; between them the edge is cut straight at y 18, where
    // the neck and face cover it.
    QPainterPath hair;
    hair.moveTo(Cx - 4.6, 8);
    hair.cubicTo(Cx - 7.5, 11, Cx - 7.5, 18, Cx - 8, 23);
    hair.cubicTo(Cx - 5.5, 23.5, Cx - 3.5, 21, Cx - 3.2, 18);
    hair.lineTo(Cx + 3.2, 18);
    hair.cubicTo(Cx + 3.5, 21, Cx + 5.5, 23.5, Cx + 8, 23);
    hair.cubicTo(Cx + 7.5, 18, Cx + 7.5, 11, Cx + 4.6, 8);
    hair.closeSubpath();
    fillAndOutline(painter, hair, palette.hair);
    painter.setPen(QPen(palette.hair.darker(140), 0.35));
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath curl;
        curl.moveTo(Cx + side * 5.2, 11);
        curl.cubicTo(Cx + side * 6.4, 15, Cx + side * 5.6, 19, Cx + side * 6.6, 22);
        painter.drawPath(curl);
    }
}

void paintBodice(QPainter& painter) {
    // The low neckline, with a gold lace edge and a string of pearls.
    QPainterPath neckline;
    // A lens of skin between y 20.6 and about y 25.9, drawn over the robe's neck.
    neckline.moveTo(Cx - 8, 21.8);
    neckline.cubicTo(Cx - 5, 27, Cx + 5, 27, Cx + 8, 21.8);
    neckline.cubicTo(Cx + 4, 20.6, Cx - 4, 20.6, Cx - 8, 21.8);
    fillAndOutline(painter, neckline, Flesh);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Gold, 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lace;
    lace.moveTo(Cx - 8.6, 22.2);
    lace.cubicTo(Cx - 5.2, 27.8, Cx + 5.2, 27.8, Cx + 8.6, 22.2);
    painter.drawPath(lace);
    painter.setPen(QPen(Ink, 0.3));
    painter.setBrush(Qt::white);
    // Seven pearls, t stepping by 1/6 across 8.4 units. y follows a parabola that is 22.4 at
    // either end (t 0 or 1) and 24.2 in the middle (t 0.5).
    for (int i = 0; i <= 6; ++i) {
        const qreal t = i / 6.0;
        const qreal x = Cx - 4.2 + 8.4 * t;
        const qreal y = 22.4 + 1.8 * (1 - (2 * t - 1) * (2 * t - 1));
        painter.drawEllipse(QPointF(x, y), 0.55, 0.55);
    }
    // Gold lacing down the front of the gown.
    painter.setPen(QPen(Gold, 0.7));
    // One cross every 2.6 units: y 28.5, 31.1, 33.7 and 36.3. The next one would start at 38.9,
    // which fails the test.
    for (qreal y = 28.5; y < DesignHalfHeight; y += 2.6) {
        painter.drawLine(QPointF(Cx - 2, y), QPointF(Cx + 2, y + 1.3));
        painter.drawLine(QPointF(Cx + 2, y), QPointF(Cx - 2, y + 1.3));
    }
}

void paintCoronet(QPainter& painter, const Palette& palette) {
    QPainterPath coronet;
    // Three arches rising between y 6 and y 6.4, the middle one tallest, over a base at y 9.
    coronet.moveTo(Cx - 5.2, 9.0);
    coronet.lineTo(Cx - 5.2, 6.4);
    coronet.quadTo(Cx - 3.6, 3.8, Cx - 1.7, 6.0);
    coronet.quadTo(Cx, 2.4, Cx + 1.7, 6.0);
    coronet.quadTo(Cx + 3.6, 3.8, Cx + 5.2, 6.4);
    coronet.lineTo(Cx + 5.2, 9.0);
    coronet.closeSubpath();
    fillAndOutline(painter, coronet, Gold);
    painter.setPen(QPen(Ink, 0.3));
    painter.setBrush(Qt::white);
    // A pearl sits near the top of each arch.
    for (const QPointF& pearl :
         {QPointF(Cx - 3.5, 4.4), QPointF(Cx, 2.6), QPointF(Cx + 3.5, 4.4)}) {
        painter.drawEllipse(pearl, 0.8, 0.8);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.main.lighter(120));
    painter.drawEllipse(QPointF(Cx, 7.6), 0.8, 0.8);
}

void paintRose(QPainter& painter, const Palette& palette) {
    // The bloom sits at the figure's left shoulder; the stem runs down and right to the hand at
    // bloom + (3, 9).
    const QPointF bloom(Cx - 11, 24.5);
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(bloom + QPointF(0.5, 2));
    stem.quadTo(bloom + QPointF(1.5, 6), bloom + QPointF(3, 9));
    painter.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(bloom + QPointF(1.2, 5));
    leaf.quadTo(bloom + QPointF(-2.5, 5), bloom + QPointF(-3, 7.5));
    leaf.quadTo(bloom + QPointF(0, 7.5), bloom + QPointF(1.2, 5));
    fillAndOutline(painter, leaf, QColor(0x3e, 0x9d, 0x42), 0.3);
    // The petals' colour depends on whether the suit is red.
    const QColor petal = palette.red ? QColor(0xf2, 0x6d, 0x8c) : QColor(0xd8, 0x24, 0x3a);
    // Five petals 72° apart. Each one is drawn in a frame turned about the bloom, and save/restore
    // keeps that turn from adding up over the loop or reaching the centre.
    for (int i = 0; i < 5; ++i) {
        painter.save();
        painter.translate(bloom);
        painter.rotate(i * 72);
        fillAndOutline(painter, ellipse(QPointF(0, -1.4), 1.3, 1.5), petal, 0.3);
        painter.restore();
    }
    fillAndOutline(painter, ellipse(bloom, 0.9, 0.9), Gold, 0.3);
    fillAndOutline(painter, ellipse(bloom + QPointF(3, 9), 2.1, 1.9), Flesh); // the hand
}

void paintQueen(QPainter& painter, const Palette& palette) {
    // The veil goes first and the robe over it. Hair is painted before the neck and face, which
    // cover the middle of its lower edge.
    paintVeil(painter, palette);
    paintRobe(painter, palette);
    paintSleeves(painter, palette);
    paintQueensHair(painter, palette);
    paintNeck(painter);
    paintBodice(painter);
    paintFace(painter, false);
    paintCoronet(painter, palette);
    paintRose(painter, palette);
}

// --- The Jack: short hair, a feathered cap, a striped tunic and a halberd ------------------

void paintJacksHair(QPainter& painter, const Palette& palette) {
    // Hair falls just past the ears to y 18.5; the face painted later covers the middle.
    QPainterPath hair;
    hair.moveTo(Cx - 4.6, 9);
    hair.cubicTo(Cx - 6.2, 11, Cx - 6.0, 16, Cx - 5.2, 18.5);
    hair.lineTo(Cx - 3.4, 18.2);
    hair.lineTo(Cx + 3.4, 18.2);
    hair.lineTo(Cx + 5.2, 18.5);
    hair.cubicTo(Cx + 6.0, 16, Cx + 6.2, 11, Cx + 4.6, 9);
    hair.closeSubpath();
    fillAndOutline(painter, hair, palette.hair);
}

void paintFringe(QPainter& painter, const Palette& palette) {
    // A band of hair from y 9.2 down to a wavy edge near y 11. It is painted after the face, so it
    // lies over the forehead.
    QPainterPath fringe;
    fringe.moveTo(Cx - 4.3, 11.6);
    fringe.quadTo(Cx - 2, 10.2, Cx, 10.9);
    fringe.quadTo(Cx + 2, 10.2, Cx + 4.3, 11.6);
    fringe.lineTo(Cx + 4.4, 9.2);
    fringe.lineTo(Cx - 4.4, 9.2);
    fringe.closeSubpath();
    fillAndOutline(painter, fringe, palette.hair, 0.3);
}

void paintCap(QPainter& painter, const Palette& palette) {
    // The feather first, so that the cap's crown sits over its quill.
    QPainterPath feather;
    feather.moveTo(Cx - 2, 6.5);
    feather.cubicTo(Cx - 5, 1.5, Cx - 9, 0.4, Cx - 11.5, 2.4);
    feather.cubicTo(Cx - 9, 2.4, Cx - 6, 4.5, Cx - 4.5, 8);
    feather.closeSubpath();
    fillAndOutline(painter, feather, Gold.lighter(125), 0.4);
    painter.setPen(QPen(Gold.darker(130), 0.3));
    // Points along the quill from (Cx − 3.5, 7) to (Cx − 10.5, 2.4). For example t 0.5 gives (Cx −
    // 7, 4.7), and each barb runs 1.2 left and 1.6 up from there.
    for (qreal t : {0.25, 0.45, 0.65, 0.85}) {
        // Barbs from the quill towards the feather's upper edge.
        const QPointF onQuill(Cx - 3.5 - 7 * t, 7 - 4.6 * t);
        painter.drawLine(onQuill, onQuill + QPointF(-1.2, -1.6));
    }
    painter.setPen(QPen(Ink, 0.3));
    // The quill is drawn after the barbs, so its line lies over their roots.
    painter.drawLine(QPointF(Cx - 3.5, 7), QPointF(Cx - 10.5, 2.4));

    QPainterPath cap;
    cap.moveTo(Cx - 6.4, 9.6);
    cap.cubicTo(Cx - 7, 5.2, Cx - 2, 3.2, Cx + 2, 3.6);
    cap.cubicTo(Cx + 6, 4, Cx + 7.5, 7, Cx + 6.4, 9.6);
    cap.closeSubpath();
    fillAndOutline(painter, cap, palette.accent);
    QPainterPath brim;
    brim.addRoundedRect(QRectF(Cx - 6.8, 8.2, 13.6, 2.0), 1, 1);
    fillAndOutline(painter, brim, palette.main);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    // A gold button over the start of the quill, at the cap's left side.
    painter.drawEllipse(QPointF(Cx - 3.2, 7.0), 0.9, 0.9);
}

void paintTunic(QPainter& painter) {
    // Three stripes spreading towards the hem: an offset of −6.5 at y 25 becomes −7.475 at y 38.5.
    painter.setPen(QPen(Gold, 1.1));
    for (qreal x : {-6.5, 0.0, 6.5}) {
        painter.drawLine(QPointF(Cx + x, 25), QPointF(Cx + x * 1.15, DesignHalfHeight));
    }
    // A white ruff at the neck.
    QPainterPath ruff;
    ruff.setFillRule(Qt::WindingFill);
    // Seven overlapping puffs, 1.8 apart from Cx − 5.4 to Cx + 5.4, every other one 0.3 lower.
    // WindingFill fills their overlaps as one shape.
    for (int i = 0; i <= 6; ++i) {
        ruff.addEllipse(QPointF(Cx - 5.4 + i * 1.8, 22.6 + (i % 2) * 0.3), 1.3, 1.2);
    }
    // Outlined wide, then filled over: only the ruff's outer edge keeps a line.
    fillAndOutline(painter, ruff, Qt::white, 0.7);
    // The brush is still white from fillAndOutline; filling again without a pen covers the inner
    // halves of the 0.7 outlines.
    painter.setPen(Qt::NoPen);
    painter.drawPath(ruff);
}

void paintHalberd(QPainter& painter) {
    const qreal x = Cx + 13.2;
    QPainterPath shaft;
    // The shaft runs from y 4 to y 4 + 35.5 = 39.5, past the half's edge like the robe.
    shaft.addRect(QRectF(x - 0.7, 4, 1.4, DesignHalfHeight - 3));
    fillAndOutline(painter, shaft, QColor(0x9a, 0x66, 0x30), 0.35);
    QPainterPath head;
    // A spike on top, an axe blade to the right between y 4.2 and y 9.4, and a shorter hook to the
    // left.
    head.moveTo(x, 0.6);
    head.lineTo(x + 1, 4.5);
    head.lineTo(x + 3.8, 4.2);
    head.quadTo(x + 4.6, 6.8, x + 3.8, 9.4);
    head.lineTo(x + 0.9, 8.4);
    head.lineTo(x - 2.5, 8.8);
    head.lineTo(x - 0.9, 6.6);
    head.lineTo(x - 1, 4.5);
    head.closeSubpath();
    fillAndOutline(painter, head, Steel, 0.4);
    fillAndOutline(painter, ellipse(QPointF(x, 31.5), 2.1, 1.9), Flesh); // the hand
}

void paintJack(QPainter& painter, const Palette& palette) {
    // The tunic's ruff is painted before the neck, so the neck's lower end (to y 22.5) lies over
    // the ruff's top edge (y 21.4).
    paintRobe(painter, palette);
    paintSleeves(painter, palette);
    paintTunic(painter);
    paintJacksHair(painter, palette);
    paintNeck(painter);
    paintFace(painter, false);
    paintFringe(painter, palette);
    paintCap(painter, palette);
    paintHalberd(painter);
}

void paintHalfFigure(QPainter& painter, Suit suit, int rank) {
    const Palette palette = paletteFor(suit, rank);
    // save/restore limits the enlargement to the figure, so the suit mark after it is drawn at
    // grid size.
    painter.save();
    // The figures are drawn a little larger than their grid, growing down from the top edge.
    painter.translate(Cx, 0);
    painter.scale(FigureScale, FigureScale);
    painter.translate(-Cx, 0);
    // Any rank other than King or Queen falls to the Jack.
    switch (rank) {
    case King:
        paintKing(painter, palette);
        break;
    case Queen:
        paintQueen(painter, palette);
        break;
    default:
        paintJack(painter, palette);
        break;
    }
    painter.restore();
    // The suit mark sits in the corner left of the axis, above the figure and unscaled.
    paintSuit(painter, suit, QPointF(5.2, 6.2), 7.0);
}

} // namespace

void paintCourtPanel(QPainter& painter, const QRectF& panel, Suit suit, int rank) {
    // All changes to the painter's state are undone at the end, so the caller's pen, brush and
    // transform are kept.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Paper);
    painter.drawRect(panel);

    painter.translate(panel.topLeft());
    // Width and height are scaled separately, so the grid fills any panel. For example, an 88 ×
    // 154 panel gives 2 in both directions (44 · 2 and 77 · 2).
    painter.scale(panel.width() / DesignWidth, panel.height() / (2 * DesignHalfHeight));
    const QRectF half(0, 0, DesignWidth, DesignHalfHeight);
    const QRectF whole(0, 0, DesignWidth, 2 * DesignHalfHeight);
    // A fine line in the suit's colour frames the picture; the figures stand in front of it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(suitColor(suit), 0.5));
    // The frame is inset by 1.5 units and drawn before the figures, which stand in front of it.
    painter.drawRect(whole.adjusted(1.5, 1.5, -1.5, -1.5));
    // translate(44, 77) followed by rotate(180) maps (x, y) to (44 − x, 77 − y), so the upper half
    // of the grid lands exactly on the lower half of the panel.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // The lower half is the upper one turned round the panel's centre.
            painter.translate(DesignWidth, 2 * DesignHalfHeight);
            painter.rotate(180);
        }
        // The clip is given in the turned frame, so the second pass clips to the panel's lower
        // half; IntersectClip keeps any clip the caller had set.
        painter.setClipRect(half, Qt::IntersectClip);
        paintHalfFigure(painter, suit, rank);
        painter.restore();
    }

    // The dividing line and the outer border are drawn after both halves, so no figure covers
    // them.
    painter.setPen(QPen(Ink, 0.5));
    painter.drawLine(QPointF(0, DesignHalfHeight), QPointF(DesignWidth, DesignHalfHeight));
    painter.setPen(QPen(Ink, 0.8));
    painter.drawRect(whole);
    painter.restore();
}

} // namespace brelvan::app
