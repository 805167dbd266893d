#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

namespace brelvan::app {

// The program's own pictures, drawn in code so that they are sharp at any scale.

// The title picture of the splash window: the name over a table with cards and chips.
void paintTitlePicture(QPainter& painter, const QRectF& area);

// The upright logo of the About and message windows: an ace over a stack of chips.
QPixmap logoPicture(const QSize& size, qreal devicePixelRatio);

} // namespace brelvan::app
