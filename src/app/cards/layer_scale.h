#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QTransform>

class QPainter;
class QWidget;

namespace brelvan::app {

// How a widget shows a layout drawn at a fixed size enlarged by one factor: its own layout
// pixels map to widget pixels through the factor and the origin, where layout (0, 0) lies in
// the widget (a fraction of a pixel off its corner, as widgets lie on whole pixels). At the
// factor 1 and origin (0, 0) a layout pixel is a widget pixel.
struct LayerScale {
    qreal factor = 1;
    QPointF origin;

    QTransform transform() const;
    // The widget pixels a layout rectangle touches, for repainting it.
    QRect toWidget(const QRect& layout) const;
    // The layout pixel under a widget pixel, for hit-testing a click.
    QPoint toLayout(QPointF widget) const;
    // The layout rectangle a widget rectangle shows.
    QRectF toLayout(const QRect& widget) const;

    bool operator==(const LayerScale&) const = default;
};

// Places a child widget so that its layout rectangle `geometry`, in its parent's layout pixels,
// shows at the parent's scale, and returns the scale the child paints with. Whatever of the
// child lies outside `visible` (the parent's layout pixels) is masked away.
LayerScale placeLayer(QWidget& child, const QRect& geometry, const LayerScale& parent,
                      const QRect& visible = {});

// Pictures are drawn for the pixels they will cover: the screen's pixel ratio times the
// layout's factor.
qreal pictureRatio(const QWidget& widget, const LayerScale& scale);

// Draws a picture made at the painter's device pixels with its top-left at a point of the
// painter's current coordinates, one picture pixel on one device pixel: never resampled.
void drawCrisp(QPainter& painter, QPointF topLeft, const QPixmap& picture);

} // namespace brelvan::app
