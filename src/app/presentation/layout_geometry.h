#pragma once

#include "core/presentation/table_layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brelvan::app {

// The table's layout, which the core keeps, in Qt's geometry types.
constexpr QPoint toQPoint(layout::Point point) {
    return {point.x, point.y};
}

constexpr QRect toQRect(layout::Rect rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline constexpr QSize CardSize{layout::CardWidth, layout::CardHeight};

} // namespace brelvan::app
