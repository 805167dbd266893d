/*
 * Maps between a layout drawn at a fixed size and the widget pixels that show it enlarged. It also
 * places child widgets on whole pixels under a parent's scale and paints pictures pixel for pixel.
 * LayerScale's transform is a pure scale by factor plus a shift by origin, and toWidget and both
 * toLayout calls go through it or its inverse. placeLayer rounds a child's exact rectangle
 * outward, keeps the lost fraction as the child's origin and masks the child to the visible area.
 * drawCrisp draws a picture at one picture pixel per device pixel.
 */
#include "app/cards/layer_scale.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace brelvan::app {

namespace {

// Identity only when factor is exactly 1 and origin exactly (0, 0); the mappings below then skip
// the transform and its rounding.
bool isIdentity(const LayerScale& scale) {
    return scale.factor == 1 && scale.origin.isNull();
}

} // namespace

QTransform LayerScale::transform() const {
    // Widget = layout * factor + origin, with no rotation or shear.
    return {factor, 0, 0, factor, origin.x(), origin.y()};
}

QRect LayerScale::toWidget(const QRect& layout) const {
    // At identity the rectangle comes back as is, without the one-pixel margin added below.
    if (isIdentity(*this)) {
        return layout;
    }
    // A picture lands on the nearest whole pixel, up to half a pixel outside the exact rectangle.
    return transform().mapRect(QRectF(layout)).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QPoint LayerScale::toLayout(QPointF widget) const {
    if (isIdentity(*this)) {
        return widget.toPoint();
    }
    // Inverse of transform(): with factor 2 and origin (0.5, 0), widget (5, 3) gives layout (2.25,
    // 1.5), floored to (2, 1).
    const QPointF layout = (widget - origin) / factor;
    // floor, unlike an int conversion, keeps a point such as -0.25 in pixel -1 rather than 0.
    return {static_cast<int>(std::floor(layout.x())), static_cast<int>(std::floor(layout.y()))};
}

QRectF LayerScale::toLayout(const QRect& widget) const {
    return transform().inverted().mapRect(QRectF(widget));
}

LayerScale placeLayer(QWidget& child, const QRect& geometry, const LayerScale& parent,
                      const QRect& visible) {
    // Rounded outward: factor 1.5 and geometry x 3, width 5 give exact 4.5 to 12, placed at 4 with
    // width 8.
    const QRectF exact = parent.transform().mapRect(QRectF(geometry));
    const QPoint topLeft(static_cast<int>(std::floor(exact.left())),
                         static_cast<int>(std::floor(exact.top())));
    const QPoint bottomRight(static_cast<int>(std::ceil(exact.right())),
                             static_cast<int>(std::ceil(exact.bottom())));
    const QRect placed(topLeft,
                       QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    child.setFixedSize(placed.size());
    child.move(placed.topLeft());
    if (!visible.isNull() && !visible.contains(geometry)) {
        const QRect shown = parent.transform().mapRect(QRectF(visible)).toAlignedRect();
        // The mask is in the child's own pixels, hence shifted by -topLeft.
        child.setMask(QRegion(shown.intersected(placed).translated(-topLeft)));
    } else {
        child.clearMask();
    }
    // The child keeps the parent's factor; its origin is the fraction lost by flooring, in [0, 1),
    // e.g. 0.5 above.
    return {parent.factor, exact.topLeft() - QPointF(topLeft)};
}

qreal pictureRatio(const QWidget& widget, const LayerScale& scale) {
    // A ratio-2 screen and factor 1.5 give pictures at 3 device pixels per layout pixel.
    return widget.devicePixelRatioF() * scale.factor;
}

void drawCrisp(QPainter& painter, QPointF topLeft, const QPixmap& picture) {
    if (picture.isNull()) {
        return;
    }
    // The widget's own coordinates (a widget paints through an offset into its window, which
    // the painter keeps apart from these), snapped to the nearest device pixel.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QPointF device = painter.combinedTransform().map(topLeft) * ratio;
    // Rounded in device pixels, then turned back into logical units.
    const QPointF snapped(std::round(device.x()) / ratio, std::round(device.y()) / ratio);
    painter.save();
    // With every transform reset, the target is in the device's logical coordinates, and its size
    // is the picture's size over the ratio, so nothing is scaled.
    painter.resetTransform();
    painter.drawPixmap(QRectF(snapped, QSizeF(picture.size()) / ratio), picture,
                       QRectF(picture.rect()));
    painter.restore();
}

} // namespace brelvan::app
