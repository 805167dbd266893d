/*
 * Paints the title screen's picture and the logo entirely from QPainter shapes: small helpers draw
 * a card back, an ace of spades with its spade path, and flat chips stacked upward, and the two
 * public functions compose them over a green felt gradient. Sizes are fractions of the target
 * area, so the pictures scale with it.
 */
#include "app/services/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace brelvan::app {

namespace {

const QColor FeltGreen(0x00, 0x80, 0x00);
const QColor Gold(0xf2, 0xc9, 0x4c);

// Card back: white rounded card, a dark red panel inset by 9% of the card width on every side,
// then pale 45-degree stripes 6 px apart.
void paintCardBack(QPainter& painter, const QRectF& card) {
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, card.width() * 0.08, card.width() * 0.08);
    const QRectF inner = card.adjusted(card.width() * 0.09, card.width() * 0.09,
                                       -card.width() * 0.09, -card.width() * 0.09);
    painter.setBrush(QColor(0x9b, 0x1c, 0x1c));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(inner, 3, 3);
    painter.setPen(QPen(QColor(0xe8, 0xb0, 0xb0), 1.0));
    // Starting one panel height left of the panel lets the first diagonals, which rise one height
    // over one height, reach its lower-left corner.
    for (qreal x = inner.left() - inner.height(); x < inner.right(); x += 6) {
        painter.drawLine(QPointF(x, inner.bottom()), QPointF(x + inner.height(), inner.top()));
    }
}

// `size` is the spade's full height: with s = size/2 the tip sits s above centre and the stem's
// base s below.
void paintSpade(QPainter& painter, const QPointF& centre, qreal size, const QColor& colour) {
    QPainterPath spade;
    const qreal s = size / 2;
    // Four curves trace the body from the tip round the right lobe into the notch 0.35 s below
    // centre and back round the left lobe.
    spade.moveTo(centre.x(), centre.y() - s);
    spade.cubicTo(centre.x() + s * 0.3, centre.y() - s * 0.45, centre.x() + s * 1.1,
                  centre.y() - s * 0.1, centre.x() + s * 0.55, centre.y() + s * 0.45);
    spade.cubicTo(centre.x() + s * 0.3, centre.y() + s * 0.7, centre.x() + s * 0.05,
                  centre.y() + s * 0.5, centre.x(), centre.y() + s * 0.35);
    spade.cubicTo(centre.x() - s * 0.05, centre.y() + s * 0.5, centre.x() - s * 0.3,
                  centre.y() + s * 0.7, centre.x() - s * 0.55, centre.y() + s * 0.45);
    spade.cubicTo(centre.x() - s * 1.1, centre.y() - s * 0.1, centre.x() - s * 0.3,
                  centre.y() - s * 0.45, centre.x(), centre.y() - s);
    // The stem is a separate triangle, 0.6 s wide at its base.
    spade.moveTo(centre.x(), centre.y() + s * 0.2);
    spade.lineTo(centre.x() + s * 0.3, centre.y() + s);
    spade.lineTo(centre.x() - s * 0.3, centre.y() + s);
    spade.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(spade);
}

void paintAceOfSpades(QPainter& painter, const QRectF& card) {
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, card.width() * 0.08, card.width() * 0.08);
    QFont font(QStringLiteral("Liberation Serif"));
    // E.g. a card 100 px high gets a 17 px corner letter.
    font.setPixelSize(qRound(card.height() * 0.17));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(card.adjusted(card.width() * 0.08, card.height() * 0.02, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
    paintSpade(painter, card.center(), card.width() * 0.5, Qt::black);
}

void paintChip(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour) {
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    painter.setBrush(colour);
    // Squashing the ellipse to 0.38 of its width makes the chip look seen at a slant; the dashed
    // white ring sits inside at 80%.
    painter.drawEllipse(centre, radius, radius * 0.38);
    painter.setPen(QPen(Qt::white, radius * 0.16, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.8, radius * 0.3);
}

void paintChipStack(QPainter& painter, const QPointF& base, qreal radius, int count,
                    const QColor& colour) {
    // Chips are painted bottom first, each 0.22 radius higher, so upper chips cover lower ones;
    // radius 20 and 7 chips put the top one 26.4 px above the base.
    for (int i = 0; i < count; ++i) {
        paintChip(painter, base - QPointF(0, i * radius * 0.22), radius, colour);
    }
}

} // namespace

void paintTitlePicture(QPainter& painter, const QRectF& area) {
    // save/restore returns the caller's painter state, since this sets hints, fonts, pens and
    // transforms.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient felt(area.center(), area.width() * 0.7);
    felt.setColorAt(0, FeltGreen.lighter(125));
    felt.setColorAt(1, FeltGreen.darker(160));
    painter.fillRect(area, felt);

    // A fan of cards and two chip stacks under the name.
    const qreal cardWidth = area.width() * 0.16;
    // Cards keep a 71:96 width-to-height ratio; an area 500 px wide gives cards 80 by about 108
    // px.
    const QRectF card(0, 0, cardWidth, cardWidth * 96.0 / 71.0);
    const QPointF pivot(area.center().x(), area.bottom() - area.height() * 0.12);
    const qreal angles[] = {-18, 0, 18};
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(angles[i]);
        // In each rotated frame the card is centred on the pivot and its bottom sits 5% of its
        // height above it; the ace, at 18 degrees, is painted last and lies on top.
        painter.translate(-cardWidth / 2, -card.height() * 1.05);
        if (i == 2) {
            paintAceOfSpades(painter, card);
        } else {
            paintCardBack(painter, card);
        }
        painter.restore();
    }
    paintChipStack(painter, QPointF(area.left() + area.width() * 0.2, pivot.y()),
                   area.width() * 0.06, 7, QColor(0xc0, 0x10, 0x10));
    paintChipStack(painter, QPointF(area.right() - area.width() * 0.2, pivot.y()),
                   area.width() * 0.06, 5, QColor(0x10, 0x30, 0xa0));

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(qRound(area.height() * 0.24));
    title.setBold(true);
    painter.setFont(title);
    const QRectF titleArea(area.left(), area.top() + area.height() * 0.04, area.width(),
                           area.height() * 0.3);
    painter.setPen(QColor(0, 0, 0, 160));
    // The shadow is drawn 3 px down and right first, then the gold title over it.
    painter.drawText(titleArea.translated(3, 3), Qt::AlignCenter, QStringLiteral("Brelvan"));
    painter.setPen(Gold);
    painter.drawText(titleArea, Qt::AlignCenter, QStringLiteral("Brelvan"));

    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(qRound(area.height() * 0.065));
    painter.setFont(subtitle);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(area.left(), titleArea.bottom() - area.height() * 0.02, area.width(),
                            area.height() * 0.1),
                     Qt::AlignCenter, QStringLiteral("Blackjack table and trainer"));
    painter.restore();
}

QPixmap logoPicture(const QSize& size, qreal devicePixelRatio) {
    // The pixmap is allocated in device pixels but painted in logical units: size 32 by 32 at
    // ratio 2 gives 64 by 64 pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = size.width();
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, FeltGreen.lighter(120));
    background.setColorAt(1, FeltGreen.darker(170));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(0, 0, width, size.height()), 6, 6);
    const QRectF card(width * 0.15, size.height() * 0.06, width * 0.7, width * 0.7 * 96.0 / 71.0);
    paintAceOfSpades(painter, card);
    paintChipStack(painter, QPointF(width / 2, size.height() * 0.9), width * 0.3, 5,
                   QColor(0xc0, 0x10, 0x10));
    return pixmap;
}

} // namespace brelvan::app
