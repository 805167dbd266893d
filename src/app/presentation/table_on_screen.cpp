/*
 * Gives the screen rectangle the guide places himself by: the window's frame when no felt widget
 * is found, else the frame's margins round the felt, scaled by the table's factor and laid round
 * the scaled table.
 */
#include "app/presentation/table_on_screen.h"

#include "app/presentation/felt_widget.h"

#include <cmath>

namespace brelvan::app {

guide::ScreenRect tableOnScreen(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const auto* felt = window.findChild<FeltWidget*>();
    if (felt == nullptr) {
        return {frame.left(), frame.top(), frame.width(), frame.height()};
    }
    const layout::TableScale& scale = felt->tableScale();
    const double factor = scale.factor();
    const QPoint feltCorner = felt->mapTo(&window, QPoint(0, 0)) + window.geometry().topLeft();
    const QPoint table = feltCorner + felt->tableArea().topLeft();
    // The window's frame and menu bar round the felt, as at the table's own size.
    const QPoint chrome = feltCorner - frame.topLeft();
    const QSize border = frame.size() - felt->size();
    auto enlarged = [factor](int length) { return static_cast<int>(std::lround(length * factor)); };
    return {table.x() - enlarged(chrome.x()), table.y() - enlarged(chrome.y()),
            enlarged(FeltWidget::FeltWidth + border.width()),
            enlarged(FeltWidget::FeltHeight + border.height()), scale.percent};
}

} // namespace brelvan::app
