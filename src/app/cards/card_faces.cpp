#include "app/cards/card_faces.h"

#include "app/cards/card_frame.h"
#include "app/cards/card_numbers.h"
#include "app/cards/court_figures.h"
#include "app/cards/suit_symbols.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <vector>

namespace brelvan::app {

namespace {

// Where the indices and pips sit, in logical pixels of the 71 x 96 card.
constexpr qreal IndexCentreX = 7.0;
constexpr qreal IndexTop = 4.0;
constexpr qreal IndexCapHeight = 10.0;
constexpr qreal IndexMaxWidth = 10.0;
constexpr qreal IndexSuitHeight = 7.5;
constexpr qreal IndexSuitCentreY = 20.5;

constexpr qreal PipHeight = 12.0;
constexpr qreal PipLeft = 22.0;
constexpr qreal PipCentre = CardWidth / 2.0;
constexpr qreal PipRight = CardWidth - PipLeft;
constexpr qreal PipTop = 18.0;
constexpr qreal PipBottom = CardHeight - PipTop;

const QRectF CourtPanel(14.5, 9.5, CardWidth - 29, CardHeight - 19);

QString rankText(int rank) {
    switch (rank) {
    case Ace:
        return QStringLiteral("A");
    case Jack:
        return QStringLiteral("J");
    case Queen:
        return QStringLiteral("Q");
    case King:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

// The rank as an outline whose capitals are IndexCapHeight high, centred on x = 0 with its
// baseline at y = 0; a wide "10" is narrowed to fit the index column.
QPainterPath rankPath(int rank) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath text;
    text.addText(0, 0, font, rankText(rank));
    const qreal scale = IndexCapHeight / QFontMetricsF(font).capHeight();
    const QRectF bounds = text.boundingRect();
    const qreal xScale = std::min(scale, IndexMaxWidth / bounds.width());
    QTransform fit;
    fit.scale(xScale, scale);
    fit.translate(-bounds.center().x(), 0);
    return fit.map(text);
}

void paintIndex(QPainter& painter, Suit suit, int rank) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColor(suit));
    painter.drawPath(rankPath(rank).translated(IndexCentreX, IndexTop + IndexCapHeight));
    painter.restore();
    paintSuit(painter, suit, QPointF(IndexCentreX, IndexSuitCentreY), IndexSuitHeight);
}

// The usual arrangement of pips for 2..10, as (x, share of the way from top to bottom row).
std::vector<QPointF> pipLayout(int rank) {
    const qreal l = PipLeft;
    const qreal c = PipCentre;
    const qreal r = PipRight;
    const qreal third = 1.0 / 3.0;
    switch (rank) {
    case 2:
        return {{c, 0}, {c, 1}};
    case 3:
        return {{c, 0}, {c, 0.5}, {c, 1}};
    case 4:
        return {{l, 0}, {r, 0}, {l, 1}, {r, 1}};
    case 5:
        return {{l, 0}, {r, 0}, {c, 0.5}, {l, 1}, {r, 1}};
    case 6:
        return {{l, 0}, {r, 0}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 7:
        return {{l, 0}, {r, 0}, {c, 0.25}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 8:
        return {{l, 0}, {r, 0}, {c, 0.25}, {l, 0.5}, {r, 0.5}, {c, 0.75}, {l, 1}, {r, 1}};
    case 9:
        return {{l, 0},         {r, 0},         {l, third}, {r, third}, {c, 0.5},
                {l, 2 * third}, {r, 2 * third}, {l, 1},     {r, 1}};
    case 10:
        return {{l, 0},         {r, 0},         {c, third / 2},     {l, third}, {r, third},
                {l, 2 * third}, {r, 2 * third}, {c, 1 - third / 2}, {l, 1},     {r, 1}};
    default:
        return {};
    }
}

void paintPips(QPainter& painter, Suit suit, int rank) {
    for (const QPointF& pip : pipLayout(rank)) {
        const qreal y = PipTop + pip.y() * (PipBottom - PipTop);
        // Pips below the middle face the other way, so the card reads the same both ways up.
        paintSuit(painter, suit, QPointF(pip.x(), y), PipHeight, pip.y() > 0.5);
    }
}

// The ace's single large pip: shaded, ringed by a thin contour, with a fine light line
// inlaid along its edge, and set off by small flourishes above and below.
void paintAcePip(QPainter& painter, Suit suit) {
    const qreal height = suit == Suit::Spades ? 40 : 34;
    const QColor colour = suitColor(suit);
    const QPainterPath pip = QTransform::fromScale(height, height).map(suitPath(suit));

    painter.save();
    painter.translate(CardWidth / 2.0, CardHeight / 2.0);

    // Flourishes: a scroll above and one below.
    for (int side : {-1, 1}) {
        const qreal tip = side * (height / 2 + 8);
        QPainterPath scroll;
        scroll.moveTo(-13, tip);
        scroll.cubicTo(-8, tip - side * 4, -3, tip + side * 2, 0, tip - side * 1.5);
        scroll.cubicTo(3, tip + side * 2, 8, tip - side * 4, 13, tip);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(scroll);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(-13, tip), 1.1, 1.1);
        painter.drawEllipse(QPointF(13, tip), 1.1, 1.1);
        painter.drawEllipse(QPointF(0, tip - side * 3.3), 1.0, 1.0);
    }

    // The contour: a wide stroke in the suit's colour with a narrower white one over it
    // leaves a thin line at an even distance round the pip, whatever its shape.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 5.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pip);
    painter.setPen(QPen(Qt::white, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pip);

    QLinearGradient shade(0, -height / 2, 0, height / 2);
    shade.setColorAt(0, colour.lighter(isRed(suit) ? 125 : 300));
    shade.setColorAt(1, colour.darker(isRed(suit) ? 120 : 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(pip);

    // The inlay, drawn the same way along the pip's edge: a light band, then the shading
    // over its outer part. Its outer half falls on the white gap and does not show.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(255, 255, 255, 170), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pip);
    painter.setPen(QPen(QBrush(shade), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pip);
    painter.restore();
}

} // namespace

void paintCardFace(QPainter& painter, int cardNumber) {
    if (!isCardNumber(cardNumber)) {
        return;
    }
    const Suit suit = suitOf(cardNumber);
    const int rank = rankOf(cardNumber);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBlankCard(painter);
    if (rank == Ace) {
        paintAcePip(painter, suit);
    } else if (rank >= Jack) {
        paintCourtPanel(painter, CourtPanel, suit, rank);
    } else {
        paintPips(painter, suit, rank);
    }

    // The corner indices: top left, and the same turned round at bottom right.
    paintIndex(painter, suit, rank);
    painter.translate(CardWidth, CardHeight);
    painter.rotate(180);
    paintIndex(painter, suit, rank);
    painter.restore();
}

} // namespace brelvan::app
