#pragma once

#include "core/presentation/table_layout.h"

#include "app/cards/drawing_surface.h"
#include "app/presentation/chip_art.h"
#include "core/model/chips.h"

#include <QPixmap>

#include <array>
#include <vector>

namespace brelvan {
class RandomSource;
}

namespace brelvan::app {

class ShadowLabel;

// The chip area over the bottom right of the felt: the player's rack and the bet and hand-total
// labels. It is a drawing surface of its own, on which any card reaching into it is repeated;
// the rack lies under those cards.
class ChipArea : public DrawingSurface {
    Q_OBJECT
public:
    static constexpr int AreaWidth = 277;
    static constexpr int AreaHeight = 261;

    // Where each rack stack stands (the left of its chips and the top of its lowest chip), in
    // drawing order: later stacks cover earlier ones.
    static constexpr const auto& RackStacks = layout::RackStacks;

    ChipArea(RandomSource& random, QWidget* parent = nullptr);

    void setRandomSource(RandomSource& random) { random_ = &random; }

    // Draws the rack for the chips; each chip lies one or two pixels left of its stack's line,
    // chosen afresh at every call, so that the stacks look stacked by hand.
    void drawRack(const Chips& chips);
    // The top of a stack as last drawn (base - 6 x chips): what a click on the rack is measured
    // against. An unknown value gives 0.
    int rackStackTop(int value) const;
    int rackStackLeft(int value) const;
    // The chips as last drawn, in drawing order.
    const std::vector<PlacedChip>& rackChips() const { return rack_; }

    void setBetText(const QString& text);
    void setHandTotals(const QString& text);
    void setHandTotalsVisible(bool visible);

    ShadowLabel* currentBetLabel() const { return currentBet_; }
    ShadowLabel* handTotalLabel() const { return handTotal_; }

    void setLayerScale(const LayerScale& scale) override;

signals:
    void mouseMoved(QPoint position);
    void mousePressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseReleased(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintBackground(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& trayPicture(qreal ratio);

    RandomSource* random_;
    std::vector<PlacedChip> rack_;
    std::array<int, 5> stackTops_{};
    ShadowLabel* currentBet_;
    ShadowLabel* handTotal_;
    QPixmap tray_;
};

} // namespace brelvan::app
