#pragma once

#include "app/presentation/layout_geometry.h"

#include "app/cards/drawing_surface.h"
#include "app/presentation/chip_art.h"
#include "core/model/chips.h"
#include "core/presentation/table_scale.h"
#include "core/settings/settings.h"

#include <QPixmap>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace brelvan {
class RandomSource;
}

namespace brelvan::app {

class ActionPanel;
class ChipArea;
class SideBetPlate;
class StatusWindow;

// The table felt: the surface on which the cards, the hand arrow and the cut card lie, under the
// status window, the chip area, the action panel and the side-bet plates. The bet and insurance
// chips lie above the cards. A felt larger than the table's layout shows the whole table
// enlarged, centred on bare felt; every position it reports or is given stays in the layout's
// pixels.
class FeltWidget : public DrawingSurface {
    Q_OBJECT
public:
    static constexpr int FeltWidth = layout::FeltWidth;
    static constexpr int FeltHeight = layout::FeltHeight;
    static constexpr QPoint StatusOrigin{419, 0};
    static constexpr QPoint ChipAreaOrigin = toQPoint(layout::ChipAreaOrigin);
    static constexpr QPoint ActionOrigin = toQPoint(layout::ActionPanelOrigin);
    static constexpr QPoint SuperSevensOrigin = toQPoint(layout::SuperSevensOrigin);
    static constexpr QPoint OverUnderOrigin = toQPoint(layout::OverUnderOrigin);
    static constexpr QRect CutCardRect{toQPoint(layout::CutCard), CardSize};

    // Without a random source the felt keeps its own, for the askew rack chips.
    explicit FeltWidget(QWidget* parent = nullptr, RandomSource* random = nullptr);
    ~FeltWidget() override;

    void setRandomSource(RandomSource& random);

    StatusWindow* status() const { return status_; }
    ChipArea* chipArea() const { return chipArea_; }
    ActionPanel* actionPanel() const { return actionPanel_; }
    SideBetPlate* superSevensPlate() const { return superSevens_; }
    SideBetPlate* overUnderPlate() const { return overUnder_; }

    // The arrow over the current hand, drawn like a card: cleared with the drawing.
    void drawHandArrow(double x, int y);
    void setCutCardVisible(bool visible);
    bool cutCardVisible() const;

    // Each replaces what its group showed before; an empty group shows nothing.
    void drawBetChips(const Chips& chips);
    void drawInsuranceChips(const Chips& chips);
    const std::vector<PlacedChip>& betChips() const { return betChips_; }
    const std::vector<PlacedChip>& insuranceChips() const { return insuranceChips_; }

    // Colour int blue * 65536 + green * 256 + red. Target 0: the status window's text; 1: the bet
    // label; 2: the hand-total label; any other target changes nothing.
    void setScreenColor(std::int32_t colour, int target);
    // The colour of the status window's text, as read from the player label.
    std::int32_t statusColour() const;

    // The house rule's side bet: 1 none, 2 Super 7's, 3 Over/Under.
    void showSideBetAreas(SideBetRule sidebet);

    // The dealer's rule printed on the felt, as the house rules in force have it.
    void showDealerRule(const QString& text);

    // The printed felt at a pixel ratio, drawn once per ratio and dealer's rule.
    const QPixmap& tablePicture(qreal devicePixelRatio) const;

    const layout::TableScale& tableScale() const { return tableScale_; }
    // Where the table's layout lies on the felt, in the felt's pixels.
    QRect tableArea() const;

    QSize sizeHint() const override { return {FeltWidth, FeltHeight}; }

signals:
    // Sent once, after the felt has first been painted.
    void firstPainted();
    void mouseMoved(QPoint position);
    void mousePressed(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void mouseReleased(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeChips(std::vector<PlacedChip>& placed, const Chips& chips,
                    const std::array<layout::ChipStack, 5>& stacks);
    void placeLayers();

    std::unique_ptr<RandomSource> ownRandom_;
    // Marks whether the cut card shows; the felt paints it, under the cards.
    QWidget* cutCard_;
    ChipArea* chipArea_;
    ActionPanel* actionPanel_;
    SideBetPlate* superSevens_;
    SideBetPlate* overUnder_;
    StatusWindow* status_;
    std::vector<PlacedChip> betChips_;
    std::vector<PlacedChip> insuranceChips_;
    mutable QPixmap table_;
    QString dealerRule_;
    // The felt's colour beyond the table, taken from the picture's edge.
    mutable QColor bareFelt_;
    QPixmap arrow_;
    layout::TableScale tableScale_;
    bool painted_ = false;
};

} // namespace brelvan::app
