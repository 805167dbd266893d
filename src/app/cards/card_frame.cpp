#include "app/cards/card_frame.h"

#include "app/cards/card_numbers.h"

#include <QPainter>

namespace brelvan::app {

namespace {

constexpr qreal CornerRadius = 4.5;

} // namespace

QPainterPath cardOutline() {
    QPainterPath outline;
    // Half a pixel in, so that the one-pixel border lies on whole pixels at scale 1.
    outline.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), CornerRadius,
                           CornerRadius);
    return outline;
}

void paintBlankCard(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(cardOutline());
    painter.restore();
}

} // namespace brelvan::app
