/*
 * Draws stylised poker chips for the values 1, 5, 25, 100 and 1000, at two sizes, and gives their
 * colours to other code. `schemeOf` turns a value into a colour scheme, or nothing for any other
 * value. `chipPicture` first looks up a shared pixmap cache under a key made of the size, the
 * value and the pixel ratio. On a miss it paints a transparent pixmap with `paintChip` and stores
 * it in the cache. The public functions are thin wrappers: the picture ones return a null pixmap
 * for an unknown value, and the colour ones return an invalid `QColor`.
 */
#include "app/presentation/chip_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <optional>

namespace brelvan::app {

namespace {

// `body` fills the rim and the face, `spot` the edge spots (darkened on the rim), `inlay` the
// centre ellipse, and `print` colours the value text.
struct ChipScheme {
    QColor body;
    QColor spot;
    QColor inlay;
    QColor print;
};

// Only the five chip values have a scheme; every other value, including 0 and negatives, gives
// nullopt.
std::optional<ChipScheme> schemeOf(int value) {
    const QColor cream(0xf4, 0xef, 0xe2);
    switch (value) {
    case 1:
        return ChipScheme{QColor(0xec, 0xea, 0xe2), QColor(0x26, 0x55, 0xc4),
                          QColor(0xff, 0xff, 0xff), QColor(0x1c, 0x3c, 0x8c)};
    case 5:
        return ChipScheme{QColor(0xc3, 0x16, 0x1d), cream, cream, QColor(0xa3, 0x10, 0x16)};
    case 25:
        return ChipScheme{QColor(0x12, 0x82, 0x3a), cream, cream, QColor(0x0c, 0x64, 0x2b)};
    case 100:
        return ChipScheme{QColor(0x22, 0x22, 0x24), cream, cream, QColor(0x16, 0x16, 0x18)};
    case 1000:
        return ChipScheme{QColor(0x5c, 0x25, 0x86), QColor(0xf0, 0xc6, 0x3c),
                          QColor(0xf6, 0xdc, 0x7a), QColor(0x4a, 0x18, 0x70)};
    default:
        return std::nullopt;
    }
}

// Qt's y axis points down, so positive sines land below the centre and 90 degrees is the lowest
// point, the near edge. For example, centre (16, 12) with radii 15 and 9 at 90 degrees gives (16,
// 21).
QPointF onEllipse(QPointF centre, qreal rx, qreal ry, qreal degrees) {
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return {centre.x() + rx * std::cos(radians), centre.y() + ry * std::sin(radians)};
}

// A band of the ellipse ring between the scales `inner` and `outer`, from one angle to another.
QPolygonF ringSegment(QPointF centre, qreal rx, qreal ry, qreal inner, qreal outer, qreal from,
                      qreal to) {
    // The band has five points along the outer arc from `from` to `to`, then five along the inner
    // arc back again, so the polygon closes on itself. Each arc is approximated by four chords.
    QPolygonF segment;
    constexpr int Steps = 4;
    for (int i = 0; i <= Steps; ++i) {
        segment << onEllipse(centre, rx * outer, ry * outer, from + (to - from) * i / Steps);
    }
    for (int i = Steps; i >= 0; --i) {
        segment << onEllipse(centre, rx * inner, ry * inner, from + (to - from) * i / Steps);
    }
    return segment;
}

// A chip seen from the side and above: the face, an ellipse of radii rx, ry around `centre`,
// and below it the rim, `thickness` high. Angles grow clockwise, 90 degrees facing the viewer.
void paintChip(QPainter& painter, const ChipScheme& scheme, QPointF centre, qreal rx, qreal ry,
               qreal thickness, bool printValue, int value) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF bottom = centre + QPointF(0, thickness);
    const QColor outline(0, 0, 0, 150);

    // The rim: a cylinder shaded darker at the sides.
    QPainterPath rim;
    // Down the left side, along the lower half of the bottom ellipse (Qt arcs run counterclockwise
    // from 180, through the bottom), then up the right side. The face drawn later covers the flat
    // top edge.
    rim.moveTo(centre.x() - rx, centre.y());
    rim.lineTo(bottom.x() - rx, bottom.y());
    rim.arcTo(QRectF(bottom.x() - rx, bottom.y() - ry, 2 * rx, 2 * ry), 180, 180);
    rim.lineTo(centre.x() + rx, centre.y());
    rim.closeSubpath();
    // The shade runs horizontally; it is darkest at both ends and lightest at 0.35, which gives
    // the rim a rounded look.
    QLinearGradient rimShade(centre.x() - rx, 0, centre.x() + rx, 0);
    rimShade.setColorAt(0, scheme.body.darker(190));
    rimShade.setColorAt(0.35, scheme.body.darker(115));
    rimShade.setColorAt(0.6, scheme.body.darker(125));
    rimShade.setColorAt(1, scheme.body.darker(210));
    painter.setPen(QPen(outline, 0.8));
    painter.setBrush(rimShade);
    painter.drawPath(rim);

    // Edge spots on the rim, three of six facing the viewer.
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.spot.darker(112));
    // Only angles between 0 and 180 lie on the visible front; spots at 210 to 330 would sit behind
    // the face.
    for (const qreal angle : {30.0, 90.0, 150.0}) {
        QPolygonF spot;
        constexpr qreal HalfWidth = 11;
        for (int i = 0; i <= 4; ++i) {
            // Five points, at angle minus 11, minus 5.5, 0, plus 5.5 and plus 11. The top edge
            // follows the face ellipse and the return follows the bottom ellipse, so the spot runs
            // down the rim.
            spot << onEllipse(centre, rx, ry, angle - HalfWidth + HalfWidth * i / 2);
        }
        for (int i = 4; i >= 0; --i) {
            spot << onEllipse(bottom, rx, ry, angle - HalfWidth + HalfWidth * i / 2);
        }
        painter.drawPolygon(spot);
    }

    // The face.
    QRadialGradient faceShade(centre - QPointF(rx * 0.35, ry * 0.5), rx * 1.3);
    faceShade.setColorAt(0, scheme.body.lighter(125));
    faceShade.setColorAt(1, scheme.body);
    painter.setPen(QPen(outline, 0.8));
    painter.setBrush(faceShade);
    painter.drawEllipse(centre, rx, ry);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.spot);
    // Six face spots at 30, 90, ... 330 degrees, each 24 degrees wide, between 0.74 and 0.97 of
    // the radii. The front three line up with the rim spots.
    for (int i = 0; i < 6; ++i) {
        const qreal angle = 30 + 60 * i;
        painter.drawPolygon(ringSegment(centre, rx, ry, 0.74, 0.97, angle - 12, angle + 12));
    }

    // The inlay with the value.
    painter.setBrush(scheme.inlay);
    painter.setPen(QPen(scheme.body.darker(130), 0.7));
    // The inlay ends at 0.6 of the radii, which leaves a gap before the spots start at 0.74.
    painter.drawEllipse(centre, rx * 0.6, ry * 0.6);
    if (printValue) {
        const QString text = value == 1000 ? QStringLiteral("1000") : QString::number(value);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        // The size follows the digit count: one digit gives 12, two give 11, three give 9, and
        // four or more give 7.
        font.setPixelSize(text.size() <= 1 ? 12 : text.size() == 2 ? 11 : text.size() == 3 ? 9 : 7);
        painter.save();
        painter.translate(centre);
        // Squashes the text as the face is squashed. For the rack chip, 9 / 15 * 1.15 gives 0.69.
        // The square text box below is centred on the translated origin.
        painter.scale(1.0, ry / rx * 1.15);
        painter.setFont(font);
        painter.setPen(scheme.print);
        painter.drawText(QRectF(-rx * 0.6, -rx * 0.6, rx * 1.2, rx * 1.2), Qt::AlignCenter, text);
        painter.restore();
    }
}

QPixmap chipPicture(bool rack, int value, qreal devicePixelRatio) {
    const auto scheme = schemeOf(value);
    if (!scheme) {
        return {};
    }
    // Each size, value and ratio gets its own entry; for example, a rack chip of 25 at ratio 2
    // gets "brelvan/chip/rack/25/2".
    const QString key = QStringLiteral("brelvan/chip/%1/%2/%3")
                            .arg(rack ? QStringLiteral("rack") : QStringLiteral("small"))
                            .arg(value)
                            .arg(devicePixelRatio);
    QPixmap picture;
    // The cache can drop entries at any time, and a miss just repaints the picture.
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    const QSize size = rack ? RackChipSize : SmallChipSize;
    // The pixmap is sized in device pixels, while the ratio keeps painter coordinates in logical
    // pixels; a 32 x 32 chip at ratio 2 is 64 x 64 pixels.
    picture = QPixmap(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // The painter's scope ends with the block, so painting is finished before the picture is
        // cached and returned.
        QPainter painter(&picture);
        if (rack) {
            // The rim is as high as the step between stacked chips. The chip above then has its
            // rim bottom exactly on this chip's face centre line.
            paintChip(painter, *scheme, QPointF(16, 12), 15, 9, RackChipStep, true, value);
        } else {
            paintChip(painter, *scheme, QPointF(8.5, 4.6), 8, 4.1, SmallChipStep, false, value);
        }
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

// Unknown values give an invalid `QColor`.
QColor chipBodyColour(int value) {
    const auto scheme = schemeOf(value);
    return scheme ? scheme->body : QColor();
}

QColor chipSpotColour(int value) {
    const auto scheme = schemeOf(value);
    return scheme ? scheme->spot : QColor();
}

QPixmap rackChipPicture(int value, qreal devicePixelRatio) {
    return chipPicture(true, value, devicePixelRatio);
}

QPixmap smallChipPicture(int value, qreal devicePixelRatio) {
    return chipPicture(false, value, devicePixelRatio);
}

} // namespace brelvan::app
