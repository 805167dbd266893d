/*
 * Builds the four suit outlines once as unit-high painter paths centred on the origin, and fills
 * them at any size, place and half turn. Heart, diamond and spade come from symmetricPath, which
 * mirrors a right half made of cubic curves. The club is a union of three circles, an ellipse
 * joining them and a mirrored stem. suitPath keeps all four in a function-local static built on
 * first use. paintSuit scales that path to the wanted height inside save and restore, so the
 * caller's painter state is left as it was.
 */
#include "app/cards/suit_symbols.h"

#include <QPainter>

#include <array>
#include <vector>

namespace brelvan::app {

namespace {

// One cubic segment, starting where the previous segment ended.
struct Curve {
    QPointF control1;
    QPointF control2;
    QPointF end;
};

QPointF mirrored(const QPointF& point) {
    return {-point.x(), point.y()};
}

// Every suit symbol is symmetric about its vertical axis: the right half is given as curves
// from a point on the axis to another point on the axis, and the left half is its mirror.
QPainterPath symmetricPath(const QPointF& start, const std::vector<Curve>& rightHalf) {
    QPainterPath path(start);
    for (const Curve& curve : rightHalf) {
        path.cubicTo(curve.control1, curve.control2, curve.end);
    }
    // The right half is walked backwards and each curve drawn reversed: its controls swap order,
    // and it ends at the previous curve's end, or at start for the first curve. For the diamond,
    // the path runs from (0, 0.5) to (-0.38, 0), then back up to (0, -0.5).
    for (auto curve = rightHalf.rbegin(); curve != rightHalf.rend(); ++curve) {
        const auto next = std::next(curve);
        const QPointF end = next == rightHalf.rend() ? start : next->end;
        path.cubicTo(mirrored(curve->control2), mirrored(curve->control1), mirrored(end));
    }
    // Both halves end on the axis, so closing adds at most a point-length segment.
    path.closeSubpath();
    return path;
}

QPainterPath heart() {
    return symmetricPath({0, -0.3}, {
                                        {{0.04, -0.44}, {0.16, -0.5}, {0.27, -0.5}},
                                        {{0.41, -0.5}, {0.5, -0.39}, {0.5, -0.23}},
                                        {{0.5, 0.02}, {0.22, 0.2}, {0, 0.5}},
                                    });
}

QPainterPath diamond() {
    return symmetricPath({0, -0.5}, {
                                        {{0.1, -0.34}, {0.24, -0.15}, {0.38, 0}},
                                        {{0.24, 0.15}, {0.1, 0.34}, {0, 0.5}},
                                    });
}

QPainterPath spade() {
    return symmetricPath({0, -0.5}, {
                                        {{0.14, -0.3}, {0.49, -0.13}, {0.49, 0.11}},
                                        {{0.49, 0.27}, {0.37, 0.34}, {0.26, 0.34}},
                                        {{0.16, 0.34}, {0.08, 0.29}, {0.04, 0.21}},
                                        {{0.06, 0.37}, {0.12, 0.45}, {0.22, 0.5}},
                                        {{0.15, 0.5}, {0.07, 0.5}, {0, 0.5}},
                                    });
}

QPainterPath club() {
    QPainterPath path;
    // Winding fill makes the overlapping circles, ellipse and stem fill as one shape instead of
    // leaving holes where they overlap.
    path.setFillRule(Qt::WindingFill);
    const qreal radius = 0.215;
    path.addEllipse(QPointF(0, -0.27), radius, radius);
    path.addEllipse(QPointF(-0.26, 0.09), radius, radius);
    path.addEllipse(QPointF(0.26, 0.09), radius, radius);
    path.addEllipse(QPointF(0, 0.02), 0.12, 0.16);
    path.addPath(symmetricPath({0, 0}, {
                                           {{0.03, 0.1}, {0.04, 0.25}, {0.06, 0.3}},
                                           {{0.08, 0.4}, {0.13, 0.46}, {0.21, 0.5}},
                                           {{0.14, 0.5}, {0.07, 0.5}, {0, 0.5}},
                                       }));
    // simplified() flattens curves to lines at a fixed tolerance in path units, so the union
    // is taken a hundred times larger than the unit-sized symbol.
    const QTransform up = QTransform::fromScale(100, 100);
    // Scaled up, merged into one outline, then scaled back to unit size.
    return up.inverted().map(up.map(path).simplified());
}

} // namespace

const QPainterPath& suitPath(Suit suit) {
    // The index is the Suit's value minus 1, so this order follows that numbering; at() throws
    // std::out_of_range for any value outside it.
    static const std::array<QPainterPath, 4> Paths = {club(), diamond(), heart(), spade()};
    return Paths.at(static_cast<int>(suit) - 1);
}

QColor suitColor(Suit suit) {
    return isRed(suit) ? QColor(0xc8, 0x10, 0x1e) : QColor(0x14, 0x14, 0x14);
}

void paintSuit(QPainter& painter, Suit suit, const QPointF& centre, qreal height, bool inverted) {
    painter.save();
    // Order matters: the unit path is scaled first, then turned about its centre, then moved to
    // centre.
    painter.translate(centre);
    if (inverted) {
        painter.rotate(180);
    }
    painter.scale(height, height);
    // No outline is drawn, so the symbol covers exactly its filled path.
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitColor(suit));
    painter.drawPath(suitPath(suit));
    painter.restore();
}

} // namespace brelvan::app
