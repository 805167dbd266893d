#pragma once

#include "app/presentation/layout_geometry.h"

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace brelvan::app {

// The table's printed felt, in logical pixels of the felt (637 x 437).

// The betting spot: the red dollar sign is centred in this square (right and bottom included).
inline constexpr QRectF BetSpotSquare{toQRect(layout::BettingSpot)};

// The whole felt picture: baize, rail, the dealer's chip rack, the printed arcs with the
// dealer's rule, and the spot.
QPixmap tablePicture(qreal devicePixelRatio, const QString& dealerRule);

// The yellow arrow over the current hand, 32 x 32 on a transparent ground.
QPixmap handArrowPicture(qreal devicePixelRatio);

// The red cut card filling `card`.
void paintCutCard(QPainter& painter, const QRectF& card);

} // namespace brelvan::app
