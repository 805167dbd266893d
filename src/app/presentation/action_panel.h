#pragma once

#include "app/cards/layer_scale.h"
#include "app/presentation/layout_geometry.h"
#include "core/table/action_button.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>

namespace brelvan::app {

// The action panel over the bottom left of the felt: Hit/Deal, Stand, Double Down, Split and
// Surrender. It shows what it is told and reports the mouse; what a click means is decided
// elsewhere.
class ActionPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelWidth = layout::ActionPanelWidth;
    static constexpr int PanelHeight = layout::ActionPanelHeight;
    static constexpr std::size_t ButtonCount = table::ActionButtonCount;

    // In the order of table::ActionButton.
    static constexpr std::array<QRect, ButtonCount> ButtonRects{{
        toQRect(layout::ActionButtons[0]), // Hit/Deal
        toQRect(layout::ActionButtons[1]), // Stand
        toQRect(layout::ActionButtons[2]), // Double Down
        toQRect(layout::ActionButtons[3]), // Split
        toQRect(layout::ActionButtons[4]), // Surrender
    }};

    explicit ActionPanel(QWidget* parent = nullptr);

    void setButtonState(table::ActionButton button, table::ButtonLook look);
    table::ButtonLook buttonState(table::ActionButton button) const;
    void clearHighlights();

    // The panel's two looks: red captions, and lit with green captions.
    const QPixmap& normalPicture(qreal devicePixelRatio);
    const QPixmap& litPicture(qreal devicePixelRatio);

    void setLayerScale(const LayerScale& scale);

    static const QColor RaisedLight;
    static const QColor RaisedDark;

signals:
    void mouseMoved(QPoint position);
    void mousePressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseReleased(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::array<table::ButtonLook, ButtonCount> states_{};
    QPixmap normal_;
    QPixmap lit_;
    LayerScale scale_;
};

} // namespace brelvan::app
