#include "app/presentation/table_art.h"

#include "app/presentation/chip_art.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brelvan::app {

namespace {

constexpr qreal Width = 637;
constexpr qreal Height = 437;
constexpr qreal RailTop = 431;

// The printed arcs are concentric about a point above the table, over the dealer.
const QPointF ArcCentre(310, -560);
constexpr qreal BlackjackRadius = 690;
constexpr qreal RuleRadius = 709;
constexpr qreal InsuranceInner = 724;
constexpr qreal InsuranceOuter = 746;
constexpr qreal InsuranceTextRadius = 740;

const QColor Gold(0xef, 0xcd, 0x5f);
const QColor Cream(0xf4, 0xec, 0xd2);

constexpr qreal degrees(qreal radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The angle (radians, clockwise from the right) of the bottom arc's point above `x`.
qreal arcAngleAt(qreal radius, qreal x) {
    return std::acos(std::clamp((x - ArcCentre.x()) / radius, -1.0, 1.0));
}

QPointF arcPoint(qreal radius, qreal angle) {
    return ArcCentre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

QPolygonF arcLine(qreal radius, qreal fromX, qreal toX) {
    QPolygonF line;
    const qreal from = arcAngleAt(radius, fromX);
    const qreal to = arcAngleAt(radius, toX);
    constexpr int Steps = 120;
    for (int i = 0; i <= Steps; ++i) {
        line << arcPoint(radius, from + (to - from) * i / Steps);
    }
    return line;
}

// Prints `text` along the bottom arc of `radius`, centred above `centreX`, each letter turned
// to the arc and its baseline on it, the way a table layout is printed.
void printOnArc(QPainter& painter, const QString& text, const QFont& font, qreal radius,
                qreal centreX, const QColor& colour, qreal spacing) {
    const QFontMetricsF metrics(font);
    std::vector<qreal> advances;
    qreal total = 0;
    for (const QChar letter : text) {
        advances.push_back(metrics.horizontalAdvance(letter));
        total += advances.back() + spacing;
    }
    total -= spacing;
    painter.setFont(font);
    const qreal middle = arcAngleAt(radius, centreX);
    qreal along = 0;
    for (int i = 0; i < text.size(); ++i) {
        const qreal advance = advances[static_cast<std::size_t>(i)];
        const qreal angle = middle + (total / 2 - (along + advance / 2)) / radius;
        painter.save();
        painter.translate(arcPoint(radius, angle));
        painter.rotate(degrees(angle) - 90);
        painter.setPen(QColor(0, 0, 0, 110));
        painter.drawText(QPointF(-advance / 2 + 0.8, 0.8), QString(text[i]));
        painter.setPen(colour);
        painter.drawText(QPointF(-advance / 2, 0), QString(text[i]));
        painter.restore();
        along += advance + spacing;
    }
}

void paintBaize(QPainter& painter, qreal ratio) {
    QRadialGradient baize(QPointF(300, 215), 540);
    baize.setColorAt(0, QColor(0x1f, 0x8e, 0x49));
    baize.setColorAt(0.55, QColor(0x16, 0x74, 0x3b));
    baize.setColorAt(1, QColor(0x0b, 0x4a, 0x23));
    painter.fillRect(QRectF(0, 0, Width, Height), baize);

    // A faint speckle of light and dark fibres, one speck a device pixel.
    constexpr int Tile = 128;
    QImage speckle(Tile, Tile, QImage::Format_ARGB32_Premultiplied);
    quint32 state = 0x2545f491u;
    for (int y = 0; y < Tile; ++y) {
        for (int x = 0; x < Tile; ++x) {
            state = state * 1664525u + 1013904223u;
            const int alpha = static_cast<int>((state >> 24) % 20);
            const bool light = ((state >> 13) & 1u) != 0;
            const QColor speck = light ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha + 4);
            speckle.setPixel(x, y, qPremultiply(speck.rgba()));
        }
    }
    speckle.setDevicePixelRatio(ratio);
    const qreal step = Tile / ratio;
    for (qreal y = 0; y < Height; y += step) {
        for (qreal x = 0; x < Width; x += step) {
            painter.drawImage(QPointF(x, y), speckle);
        }
    }

    QRadialGradient vignette(QPointF(Width / 2, Height * 0.45), Width * 0.68);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 120));
    painter.fillRect(QRectF(0, 0, Width, Height), vignette);
}

void paintRail(QPainter& painter) {
    QLinearGradient shadow(0, RailTop - 5, 0, RailTop);
    shadow.setColorAt(0, QColor(0, 0, 0, 0));
    shadow.setColorAt(1, QColor(0, 0, 0, 90));
    painter.fillRect(QRectF(0, RailTop - 5, Width, 5), shadow);
    QLinearGradient leather(0, RailTop, 0, Height);
    leather.setColorAt(0, QColor(0x6a, 0x44, 0x28));
    leather.setColorAt(0.3, QColor(0x3e, 0x25, 0x13));
    leather.setColorAt(1, QColor(0x1a, 0x0e, 0x06));
    painter.fillRect(QRectF(0, RailTop, Width, Height - RailTop), leather);
    painter.setPen(QPen(QColor(0xb0, 0x86, 0x58, 150), 1));
    painter.drawLine(QPointF(0, RailTop + 0.5), QPointF(Width, RailTop + 0.5));
}

// The dealer's tray: a row of tubes, each holding chips on their edges.
void paintDealerRack(QPainter& painter) {
    const QRectF tray(180, -10, 232, 55);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRoundedRect(tray.translated(2, 3), 7, 7);
    QLinearGradient wood(0, tray.top(), 0, tray.bottom());
    wood.setColorAt(0, QColor(0x55, 0x36, 0x1e));
    wood.setColorAt(1, QColor(0x2c, 0x1a, 0x0c));
    painter.setBrush(wood);
    painter.setPen(QPen(QColor(0x10, 0x08, 0x03), 1));
    painter.drawRoundedRect(tray, 7, 7);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xc9, 0xa4, 0x4f, 200), 1));
    painter.drawRoundedRect(tray.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);

    constexpr int Tubes = 11;
    constexpr qreal TubeWidth = 17;
    constexpr qreal Gap = 3;
    constexpr qreal ChipEdge = 3.2;
    const int values[Tubes] = {1, 5, 5, 25, 100, 1000, 100, 25, 25, 5, 1};
    const qreal filled[Tubes] = {0.9, 0.7, 0.95, 0.8, 0.6, 0.45, 0.75, 0.9, 0.65, 1.0, 0.85};
    const qreal left = tray.left() + (tray.width() - Tubes * TubeWidth - (Tubes - 1) * Gap) / 2;
    const qreal top = tray.top() + 5;
    const qreal bottom = tray.bottom() - 6;
    for (int t = 0; t < Tubes; ++t) {
        const QRectF tube(left + t * (TubeWidth + Gap), top, TubeWidth, bottom - top);
        QLinearGradient hollow(tube.left(), 0, tube.right(), 0);
        hollow.setColorAt(0, QColor(0x08, 0x04, 0x02));
        hollow.setColorAt(0.5, QColor(0x22, 0x14, 0x0a));
        hollow.setColorAt(1, QColor(0x08, 0x04, 0x02));
        painter.setPen(Qt::NoPen);
        painter.setBrush(hollow);
        painter.drawRoundedRect(tube, 4, 4);

        const QColor body = chipBodyColour(values[t]);
        const QColor spot = chipSpotColour(values[t]);
        const int chips = static_cast<int>(tube.height() * filled[t] / ChipEdge);
        for (int c = 0; c < chips; ++c) {
            const QRectF edge(tube.left() + 1, tube.top() + c * ChipEdge, TubeWidth - 2, ChipEdge);
            QLinearGradient round(edge.left(), 0, edge.right(), 0);
            round.setColorAt(0, body.darker(200));
            round.setColorAt(0.45, body.lighter(112));
            round.setColorAt(1, body.darker(220));
            painter.setBrush(round);
            painter.drawRect(edge);
            painter.setBrush(spot);
            const qreal offset = (c % 3) * 2.5;
            painter.drawRect(QRectF(edge.left() + 2 + offset, edge.top() + 0.4, 2, ChipEdge - 0.8));
            painter.drawRect(QRectF(edge.left() + 9 + offset, edge.top() + 0.4, 2, ChipEdge - 0.8));
            painter.setBrush(QColor(0, 0, 0, 90));
            painter.drawRect(QRectF(edge.left(), edge.bottom() - 0.6, edge.width(), 0.6));
        }
    }
}

void paintArcs(QPainter& painter, const QString& dealerRule) {
    // The insurance line: a band across the table with gold edges.
    QPainterPath band;
    band.addPolygon(arcLine(InsuranceOuter, -40, Width + 40));
    QPolygonF inner = arcLine(InsuranceInner, Width + 40, -40);
    for (const QPointF& point : inner) {
        band.lineTo(point);
    }
    band.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 38));
    painter.drawPath(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1.6));
    painter.drawPolyline(arcLine(InsuranceInner, -40, Width + 40).translated(0.8, 0.8));
    painter.drawPolyline(arcLine(InsuranceOuter, -40, Width + 40).translated(0.8, 0.8));
    painter.setPen(QPen(Gold, 1.4));
    painter.drawPolyline(arcLine(InsuranceInner, -40, Width + 40));
    painter.drawPolyline(arcLine(InsuranceOuter, -40, Width + 40));

    QFont insurance(QStringLiteral("Liberation Sans"));
    insurance.setBold(true);
    insurance.setPixelSize(11);
    printOnArc(painter, QStringLiteral("INSURANCE PAYS 2 TO 1"), insurance, InsuranceTextRadius,
               330, Cream, 1.6);

    QFont blackjack(QStringLiteral("Liberation Serif"));
    blackjack.setBold(true);
    blackjack.setPixelSize(15);
    printOnArc(painter, QStringLiteral("BLACKJACK PAYS 3 TO 2"), blackjack, BlackjackRadius, 305,
               Gold, 1.0);

    QFont rule(QStringLiteral("Liberation Serif"));
    rule.setItalic(true);
    rule.setPixelSize(11);
    printOnArc(painter, dealerRule, rule, RuleRadius, 305, Cream, 0.2);
}

// The shoe the cards are dealt from, where the cut card shows.
void paintShoe(QPainter& painter) {
    const QRectF shoe(8, 26, 85, 112);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(shoe.translated(2, 3), 7, 7);
    QLinearGradient smoke(0, shoe.top(), 0, shoe.bottom());
    smoke.setColorAt(0, QColor(0x30, 0x32, 0x34, 235));
    smoke.setColorAt(1, QColor(0x12, 0x13, 0x14, 235));
    painter.setBrush(smoke);
    painter.setPen(QPen(QColor(0x05, 0x05, 0x05), 1));
    painter.drawRoundedRect(shoe, 7, 7);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xc9, 0xa4, 0x4f, 200), 1));
    painter.drawRoundedRect(shoe.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    // The edges of the cards inside, seen through the top.
    for (int i = 0; i < 9; ++i) {
        const qreal y = shoe.top() + 7 + i * 1.6;
        painter.setPen(QPen(i % 2 ? QColor(0xd8, 0xd4, 0xc8) : QColor(0x9a, 0x96, 0x8c), 1));
        painter.drawLine(QPointF(shoe.left() + 8, y), QPointF(shoe.right() - 8, y));
    }
    // The slot the next card slides out of.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x05, 0x05, 0x05));
    painter.drawRoundedRect(QRectF(shoe.left() + 10, shoe.bottom() - 14, shoe.width() - 20, 6), 3,
                            3);
}

// The house's name, printed faintly where the split hands lie.
void paintHouseName(QPainter& painter) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(38);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("Brelvan"));
    name.translate(QPointF(478, 236) - name.boundingRect().center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawPath(name.translated(1.5, 1.5));
    painter.setBrush(QColor(0xef, 0xcd, 0x5f, 70));
    painter.drawPath(name);
    painter.setPen(QPen(QColor(0xef, 0xcd, 0x5f, 70), 1));
    const QRectF box = name.boundingRect();
    painter.drawLine(QPointF(box.left() - 4, box.bottom() + 7),
                     QPointF(box.right() + 4, box.bottom() + 7));
}

void paintBetSpot(QPainter& painter) {
    const QPointF centre = BetSpotSquare.center();
    painter.setPen(Qt::NoPen);
    QRadialGradient well(centre, 40);
    well.setColorAt(0, QColor(0, 0, 0, 10));
    well.setColorAt(1, QColor(0, 0, 0, 55));
    painter.setBrush(well);
    painter.drawEllipse(centre, 40, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 2.2));
    painter.drawEllipse(centre + QPointF(0.8, 0.8), 40, 40);
    painter.setPen(QPen(Gold, 2));
    painter.drawEllipse(centre, 40, 40);
    painter.setPen(QPen(Cream, 1));
    painter.drawEllipse(centre, 35, 35);

    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(46);
    QPainterPath dollar;
    dollar.addText(0, 0, font, QStringLiteral("$"));
    dollar.translate(centre - dollar.boundingRect().center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(dollar.translated(1.5, 1.5));
    painter.setPen(QPen(QColor(0x5a, 0x05, 0x08), 1));
    painter.setBrush(QColor(0xd8, 0x16, 0x1d));
    painter.drawPath(dollar);
}

} // namespace

QPixmap tablePicture(qreal devicePixelRatio, const QString& dealerRule) {
    QPixmap picture(QSize(Width, Height) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintBaize(painter, devicePixelRatio);
    paintArcs(painter, dealerRule);
    paintHouseName(painter);
    paintBetSpot(painter);
    paintDealerRack(painter);
    paintShoe(painter);
    paintRail(painter);
    return picture;
}

QPixmap handArrowPicture(qreal devicePixelRatio) {
    QPixmap picture(QSize(32, 32) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(11, 2);
    arrow.lineTo(21, 2);
    arrow.lineTo(21, 15);
    arrow.lineTo(29, 15);
    arrow.lineTo(16, 30);
    arrow.lineTo(3, 15);
    arrow.lineTo(11, 15);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawPath(arrow.translated(1.2, 1.2));
    QLinearGradient shine(3, 0, 29, 0);
    shine.setColorAt(0, QColor(0xff, 0xf6, 0x7a));
    shine.setColorAt(0.5, QColor(0xff, 0xe0, 0x1a));
    shine.setColorAt(1, QColor(0xd6, 0xa8, 0x00));
    painter.setPen(QPen(QColor(0x4a, 0x36, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shine);
    painter.drawPath(arrow);
    return picture;
}

void paintCutCard(QPainter& painter, const QRectF& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = card.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x5c, 0x06, 0x0a), 1));
    painter.setBrush(QColor(0xd0, 0x14, 0x1c));
    painter.drawRoundedRect(body, 5, 5);
    painter.setPen(QPen(QColor(0xff, 0x9a, 0x9a, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), 3, 3);
    painter.restore();
}

} // namespace brelvan::app
