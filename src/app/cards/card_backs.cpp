/*
 * Paints the six card back designs and gives their names. paintBackDesign first draws the blank
 * white card. It then clips to the inset Design rectangle and hands the painter to the one design
 * function chosen by the number. Last, it paints the four corners of Design white, so the design
 * ends in rounded corners. Each design function first fills the whole of Design and works in the
 * card's logical pixels, relying on the clip to trim whatever runs past the edge. All but the
 * piano end with paintInnerFrame. backDesignName maps the same numbers 1..6 to display names.
 */
#include "app/cards/card_backs.h"

#include "app/cards/card_frame.h"
#include "app/cards/card_numbers.h"

#include <QLineF>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace brelvan::app {

namespace {

// The design sits inside a white margin, like the back of a printed card.
const QRectF Design(4, 4, CardWidth - 8, CardHeight - 8);
// Corner radius of the design area; paintBackDesign paints the parts of Design outside it white
// once the design is done.
constexpr qreal DesignRadius = 2.5;

// Colours used by more than one design: cream for the dots, the red medallion and the checkerboard
// ground; gold for the red design and the piano.
const QColor Cream(0xf6, 0xf0, 0xdc);
const QColor Gold(0xe8, 0xc2, 0x4a);

// A fine line just inside the design's edge, as printed backs have.
void paintInnerFrame(QPainter& painter, const QColor& colour) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 0.6));
    // Inset by 2 on every side, so the frame sits inside the design rather than on its clipped
    // edge; with no brush, the design underneath stays visible.
    painter.drawRoundedRect(Design.adjusted(2, 2, -2, -2), 1.5, 1.5);
}

// Polka dots in two sizes on a deep teal ground.
void paintDots(QPainter& painter) {
    painter.fillRect(Design, QColor(0x0d, 0x5c, 0x63));
    painter.setPen(Qt::NoPen);
    // Design is centred at (35.5, 48) with half-sizes 31.5 by 44. Columns -6..6 reach ±37.8 and
    // rows -8..8 reach ±50.4, so the grid covers the area edge to edge and the clip trims the
    // rest.
    constexpr qreal Step = 6.3;
    const QPointF centre = Design.center();
    for (int row = -8; row <= 8; ++row) {
        for (int column = -6; column <= 6; ++column) {
            // Big and small dots alternate like a checkerboard. A negative odd sum gives -1 from %
            // 2, which is still not 0, so the test holds on both sides of the centre: (-1, 0) is
            // small and (-1, 1) is big.
            const bool big = (row + column) % 2 == 0;
            const QPointF dot(centre.x() + column * Step, centre.y() + row * Step);
            painter.setBrush(big ? Cream : QColor(0xf2, 0xb6, 0x3c));
            const qreal radius = big ? 1.9 : 1.0;
            painter.drawEllipse(dot, radius, radius);
        }
    }
    paintInnerFrame(painter, Cream);
}

// Plain blue with a fine cross-hatch and a white line round it.
void paintBlue(QPainter& painter) {
    // The diagonal gradient runs from the lighter blue at the top left to the darker one at the
    // bottom right.
    QLinearGradient ground(Design.topLeft(), Design.bottomRight());
    ground.setColorAt(0, QColor(0x25, 0x55, 0xb0));
    ground.setColorAt(1, QColor(0x17, 0x3c, 0x88));
    painter.fillRect(Design, ground);
    painter.setPen(QPen(QColor(0x6a, 0x94, 0xe0, 170), 0.5));
    // Each hatch line runs span across for span down, so it lies at 45 degrees from the top edge
    // to the bottom edge. Starting span before the left edge and stopping span past the right lets
    // the lines reach every corner. Here x runs from -84 to 155 in steps of 2.6, giving 92 starts
    // and 184 lines.
    const qreal span = Design.height();
    QList<QLineF> hatch;
    for (qreal x = Design.left() - span; x < Design.right() + span; x += 2.6) {
        hatch.append(QLineF(x, Design.top(), x + span, Design.bottom()));
        hatch.append(QLineF(x, Design.bottom(), x + span, Design.top()));
    }
    // All the lines are gathered first and drawn in a single call with the translucent pen.
    painter.drawLines(hatch);
    paintInnerFrame(painter, Qt::white);
}

// Red with a fine lattice of rings and a medallion in the middle.
void paintRed(QPainter& painter) {
    painter.fillRect(Design, QColor(0xb0, 0x18, 0x22));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xf0, 0x8a, 0x8a, 160), 0.45));
    // Rings of radius 2.8 at a spacing of 4 are 5.6 across and so overlap their neighbours, which
    // makes the lattice. Rows reach ±48 and columns ±36 from the centre, past Design's half-sizes
    // of 44 and 31.5.
    constexpr qreal Step = 4.0;
    const QPointF centre = Design.center();
    for (int row = -12; row <= 12; ++row) {
        for (int column = -9; column <= 9; ++column) {
            painter.drawEllipse(QPointF(centre.x() + column * Step, centre.y() + row * Step), 2.8,
                                2.8);
        }
    }
    // The medallion: a cream oval with a red rosette.
    painter.setPen(QPen(Gold, 1.0));
    // The medallion is an oval 15 by 20 outlined in gold, with a cream ring 2.5 inside it.
    painter.setBrush(QColor(0x90, 0x10, 0x18));
    painter.drawEllipse(centre, 15, 20);
    painter.setPen(QPen(Cream, 0.6));
    painter.drawEllipse(centre, 12.5, 17.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Cream);
    // Eight petals a 45-degree turn apart make a full rosette. The save and restore around each
    // one stop translate and rotate from adding up from one petal to the next.
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 45);
        QPainterPath petal;
        petal.moveTo(0, 0);
        // Each petal runs from the centre to 10 units out along two mirrored curves, so it fits
        // inside the inner ring's 12.5 by 17.5.
        petal.cubicTo(3, -3, 2.5, -8, 0, -10);
        petal.cubicTo(-2.5, -8, -3, -3, 0, 0);
        painter.drawPath(petal);
        painter.restore();
    }
    painter.setBrush(Gold);
    // The gold dot covers the point where all eight petals meet.
    painter.drawEllipse(centre, 2.2, 2.2);
    paintInnerFrame(painter, Gold);
}

// A mountain landscape: evening sky, sun, snow-capped peaks, pines by a lake.
void paintMountain(QPainter& painter) {
    // Every shape below is placed by offsets from Design's top left, 0..63 across and 0..88 down.
    const qreal left = Design.left();
    const qreal right = Design.right();
    const qreal top = Design.top();
    const qreal bottom = Design.bottom();
    // The sky gradient spans the top 56 pixels; below that the gradient's end colour continues, by
    // QGradient's default pad spread.
    QLinearGradient sky(0, top, 0, top + 56);
    sky.setColorAt(0, QColor(0x2c, 0x4d, 0x9a));
    sky.setColorAt(0.65, QColor(0x8f, 0xb6, 0xe8));
    sky.setColorAt(1, QColor(0xf6, 0xd6, 0xa8));
    painter.fillRect(Design, sky);
    painter.setPen(Qt::NoPen);

    // The radial gradient fades to full transparency at radius 7, the same as the circle drawn, so
    // the sun has a soft edge.
    QRadialGradient sun(QPointF(left + 46, top + 22), 7);
    sun.setColorAt(0, QColor(0xff, 0xf6, 0xc8));
    sun.setColorAt(0.6, QColor(0xff, 0xe0, 0x80));
    sun.setColorAt(1, QColor(0xff, 0xe0, 0x80, 0));
    painter.setBrush(sun);
    painter.drawEllipse(QPointF(left + 46, top + 22), 7, 7);

    // Builds a closed range: it starts left of the area at the base height, runs through each peak
    // given as offsets from Design's top left, and closes at the base beyond the right edge. The
    // extra pixel on each side keeps the antialiased side edges outside the clip.
    auto ridge = [&](std::initializer_list<QPointF> peaks, qreal base) {
        QPainterPath path(QPointF(left - 1, base));
        for (const QPointF& peak : peaks) {
            path.lineTo(left + peak.x(), top + peak.y());
        }
        path.lineTo(right + 1, base);
        path.closeSubpath();
        return path;
    };
    // Far range, pale blue.
    painter.setBrush(QColor(0x7d, 0x93, 0xc0));
    // Drawn first, so the near range painted next overlaps most of it.
    painter.drawPath(
        ridge({{0, 40}, {10, 30}, {18, 36}, {30, 24}, {42, 34}, {54, 27}, {63, 35}}, top + 60));
    // Near range with snow.
    const QPainterPath near =
        ridge({{0, 52}, {14, 28}, {22, 38}, {34, 18}, {46, 40}, {54, 32}, {63, 44}}, top + 62);
    // The rock gradient runs from the highest near peak at 18 down to that range's base at 62.
    QLinearGradient rock(0, top + 18, 0, top + 62);
    rock.setColorAt(0, QColor(0x5a, 0x5f, 0x78));
    rock.setColorAt(1, QColor(0x33, 0x3a, 0x52));
    painter.setBrush(rock);
    painter.drawPath(near);
    painter.setBrush(Qt::white);
    // Each cap is a polygon whose first point is a near-range peak, (34, 18) or (14, 28), and
    // whose other points make a jagged snow line below that peak.
    for (const auto& cap :
         {std::array<QPointF, 5>{QPointF(34, 18), QPointF(38.2, 24.8), QPointF(35.5, 23.5),
                                 QPointF(33, 25.5), QPointF(29.6, 24.2)},
          std::array<QPointF, 5>{QPointF(14, 28), QPointF(17.2, 33.5), QPointF(15, 32.4),
                                 QPointF(12.8, 34), QPointF(10.5, 33.5)}}) {
        QPainterPath snow(QPointF(left + cap[0].x(), top + cap[0].y()));
        for (std::size_t i = 1; i < cap.size(); ++i) {
            snow.lineTo(left + cap[i].x(), top + cap[i].y());
        }
        snow.closeSubpath();
        painter.drawPath(snow);
    }
    // The lake, then the meadow in front of it.
    QLinearGradient water(0, top + 58, 0, top + 68);
    water.setColorAt(0, QColor(0x9c, 0xc4, 0xec));
    water.setColorAt(1, QColor(0x4a, 0x7c, 0xc0));
    painter.setBrush(water);
    // The lake spans 58..70, covering the bases of both ranges at 60 and 62; the two short light
    // lines sit on its surface.
    painter.drawRect(QRectF(left, top + 58, Design.width(), 12));
    painter.setPen(QPen(QColor(255, 255, 255, 140), 0.5));
    painter.drawLine(QPointF(left + 40, top + 61), QPointF(left + 52, top + 61));
    painter.drawLine(QPointF(left + 43, top + 63.5), QPointF(left + 50, top + 63.5));
    painter.setPen(Qt::NoPen);
    // The meadow's top edge curves from 68 at the left to 66 at the right, so it covers the lower
    // part of the lake. It extends a pixel past the left, right and bottom edges so no gap shows
    // at the clip.
    QPainterPath meadow(QPointF(left - 1, top + 68));
    meadow.cubicTo(left + 20, top + 63, left + 40, top + 70, right + 1, top + 66);
    meadow.lineTo(right + 1, bottom + 1);
    meadow.lineTo(left - 1, bottom + 1);
    meadow.closeSubpath();
    QLinearGradient grass(0, top + 64, 0, bottom);
    grass.setColorAt(0, QColor(0x5c, 0x9e, 0x3c));
    grass.setColorAt(1, QColor(0x2c, 0x5e, 0x22));
    painter.setBrush(grass);
    painter.drawPath(meadow);
    // Pines.
    painter.setBrush(QColor(0x1b, 0x45, 0x22));
    // Each point is the base centre of a pine: a triangle 13 high and 8 wide above it and a trunk
    // 1.2 wide and 2 long below it, all drawn over the meadow.
    for (const QPointF& pine :
         {QPointF(6, 78), QPointF(12, 82), QPointF(52, 76), QPointF(58, 80), QPointF(47, 82)}) {
        const qreal x = left + pine.x();
        const qreal y = top + pine.y();
        QPainterPath tree(QPointF(x, y - 13));
        tree.lineTo(x + 4, y);
        tree.lineTo(x - 4, y);
        tree.closeSubpath();
        painter.drawPath(tree);
        painter.fillRect(QRectF(x - 0.6, y, 1.2, 2), QColor(0x5a, 0x3a, 0x1c));
    }
    paintInnerFrame(painter, QColor(255, 255, 255, 200));
}

// A checkerboard of green and cream squares.
void paintChecks(QPainter& painter) {
    painter.fillRect(Design, Cream);
    constexpr int Columns = 9;
    // Design is 63 wide, so nine columns make squares 7 on a side.
    const qreal side = Design.width() / Columns;
    // Rows are centred, so that the board looks the same either way up.
    const int rows = static_cast<int>(std::ceil(Design.height() / side)) + 1;
    const qreal top = Design.center().y() - rows * side / 2;
    const QColor green(0x18, 0x6a, 0x3e);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Squares where row + column is even are green; the rest let the cream ground show.
            if ((row + column) % 2 == 0) {
                painter.fillRect(
                    QRectF(Design.left() + column * side, top + row * side, side, side), green);
            }
        }
    }
    paintInnerFrame(painter, QColor(0x0e, 0x40, 0x24));
}

// One octave of piano keys hanging down from y = 0, `length` long, over `width`.
void paintKeyboard(QPainter& painter, qreal width, qreal length) {
    constexpr int WhiteKeys = 7;
    // On the piano back the keys are 59 wide, so each white key is about 8.43.
    const qreal key = width / WhiteKeys;
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.5));
    QLinearGradient ivory(0, 0, 0, length);
    ivory.setColorAt(0, QColor(0xe8, 0xe4, 0xda));
    ivory.setColorAt(1, Qt::white);
    painter.setBrush(ivory);
    for (int i = 0; i < WhiteKeys; ++i) {
        // Keys start at y -1 and are one unit longer, so their rounded tops sit above the caller's
        // clip at y 0 and only the lower ends show rounded.
        painter.drawRoundedRect(QRectF(i * key, -1, key, length + 1), 0.8, 0.8);
    }
    // Black keys after C, D, F, G and A.
    painter.setPen(Qt::NoPen);
    QLinearGradient ebony(0, 0, 0, length * 0.62);
    ebony.setColorAt(0, QColor(0x10, 0x10, 0x10));
    ebony.setColorAt(1, QColor(0x3a, 0x3a, 0x3a));
    painter.setBrush(ebony);
    // These are the white keys each black key follows. Each black key is centred on the boundary
    // at (after + 1) * key, 0.64 of a key wide and 0.62 of the key length.
    for (int after : {0, 1, 3, 4, 5}) {
        painter.drawRoundedRect(
            QRectF((after + 1) * key - key * 0.32, -1, key * 0.64, length * 0.62 + 1), 0.6, 0.6);
    }
}

// Draws two tilted note heads 6 apart starting at `at`, with stems rising from their right sides
// and a thick beam across the stem tops; the second stem is longer so that it reaches the sloping
// beam.
void paintNote(QPainter& painter, const QPointF& at) {
    // Two beamed quavers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    for (qreal dx : {0.0, 6.0}) {
        painter.save();
        // Translating before rotating tilts each head about its own centre; restore clears the
        // transform for the next head.
        painter.translate(at + QPointF(dx, 0));
        painter.rotate(-20);
        painter.drawEllipse(QPointF(0, 0), 1.7, 1.2);
        painter.restore();
    }
    painter.setPen(QPen(Gold, 0.6));
    painter.drawLine(at + QPointF(1.5, -0.4), at + QPointF(1.5, -7));
    painter.drawLine(at + QPointF(7.5, -0.4), at + QPointF(7.5, -7.8));
    painter.setPen(QPen(Gold, 1.4));
    painter.drawLine(at + QPointF(1.5, -6.6), at + QPointF(7.5, -7.4));
}

// Two keyboards facing each other across a black lacquered band with notes on it.
void paintPiano(QPainter& painter) {
    painter.fillRect(Design, QColor(0x14, 0x12, 0x14));
    constexpr qreal KeyLength = 28;
    constexpr qreal Case = 2; // the black case shows round the keys
    // After the 2-pixel case on each side, the keys area is 59 by 84, running from y 6 to 90.
    const QRectF keys = Design.adjusted(Case, Case, -Case, -Case);
    // Turn 0 draws from the keys area's top left. Turn 1 moves the origin to the bottom right and
    // turns it 180 degrees, so the same code draws a keyboard reaching up from the bottom.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 0) {
            painter.translate(keys.topLeft());
        } else {
            painter.translate(keys.bottomRight());
            painter.rotate(180);
        }
        // This intersects with the Design clip set by paintBackDesign. KeyLength + 2 takes in the
        // keys and the felt strip at 28..29.2 and nothing beyond, and restore drops the clip
        // before the next turn.
        painter.setClipRect(QRectF(0, 0, keys.width(), KeyLength + 2), Qt::IntersectClip);
        paintKeyboard(painter, keys.width(), KeyLength);
        // The felt strip where the keys meet the case.
        painter.fillRect(QRectF(0, KeyLength, keys.width(), 1.2), QColor(0x9a, 0x16, 0x20));
        painter.restore();
    }
    // The keyboards take 6..36 and 60..90, which leaves a band of ±12 round the centre at y 48.
    // The notes and the two gold lines at -6.5 and +8.5 sit inside that band.
    const QPointF centre = Design.center();
    paintNote(painter, centre + QPointF(-15, 5));
    paintNote(painter, centre + QPointF(6, 2));
    painter.setPen(QPen(Gold, 0.5));
    for (qreal y : {-6.5, 8.5}) {
        painter.drawLine(QPointF(Design.left() + 4, centre.y() + y),
                         QPointF(Design.right() - 4, centre.y() + y));
    }
}

} // namespace

// Paints nothing for a number outside 1..6. The outer save and restore undo the antialiasing hint;
// the inner pair lifts the clip before the corners are painted.
void paintBackDesign(QPainter& painter, int backNumber) {
    if (!isBackNumber(backNumber)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The blank card supplies the white margin round Design.
    paintBlankCard(painter);
    painter.save();
    // A rectangular clip is cheap; the rounded corners are cut afterwards, smoothly, which
    // a rounded clip path (aliased, and slow) would not do.
    painter.setClipRect(Design, Qt::IntersectClip);
    // isBackNumber has already limited the number to 1..6, so the default case only ever takes 6.
    switch (backNumber) {
    case 1:
        paintDots(painter);
        break;
    case 2:
        paintBlue(painter);
        break;
    case 3:
        paintRed(painter);
        break;
    case 4:
        paintMountain(painter);
        break;
    case 5:
        paintChecks(painter);
        break;
    default:
        paintPiano(painter);
        break;
    }
    // This drops the Design clip, along with the pen, brush and transform the design left behind,
    // before the corners are painted.
    painter.restore();
    // The rectangle less the rounded rectangle, by the odd-even rule: the four corners.
    QPainterPath corners;
    // Under the odd-even rule, points inside both shapes are covered twice and left unfilled. Only
    // the parts of the rectangle outside the rounded rectangle are covered once, and these are
    // painted white to match the margin.
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(Design);
    corners.addRoundedRect(Design, DesignRadius, DesignRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(corners);
    painter.restore();
}

QString backDesignName(int backNumber) {
    static const std::array<const char*, BackCount> Names = {"Dots",     "Blue",   "Red",
                                                             "Mountain", "Checks", "Piano"};
    // The names are in back-number order, looked up at backNumber - 1; the guard keeps at() from
    // being reached with an index out of range.
    return isBackNumber(backNumber) ? QString::fromLatin1(Names.at(backNumber - 1)) : QString();
}

} // namespace brelvan::app
