/*
 * Shows the table felt as a `DrawingSurface`. The printed table picture is its background, and the
 * bet and insurance chips are its overlay. It also hosts the status window, chip area, action
 * panel and side-bet plates as child layers. On each resize it fits the layout to its size and,
 * when the fit changes, moves every layer and hands it the new scale. Chip groups are stored in
 * layout pixels, and only the union of their old and new areas is repainted. Mouse positions are
 * converted back into layout pixels before they are re-emitted.
 */
#include "app/presentation/felt_widget.h"

#include "app/presentation/action_panel.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/screen_colour.h"
#include "app/presentation/shadow_label.h"
#include "app/presentation/side_bet_plate.h"
#include "app/presentation/status_window.h"
#include "app/presentation/table_art.h"
#include "core/model/random_source.h"
#include "core/presentation/felt_texts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace brelvan::app {

namespace {

// Unions each chip's small picture rectangle. An empty vector gives a null rectangle, and uniting
// a null rectangle with another yields the other.
QRect chipsBounds(const std::vector<PlacedChip>& chips) {
    QRect bounds;
    for (const PlacedChip& chip : chips) {
        bounds |= QRect(chip.topLeft, SmallChipSize);
    }
    return bounds;
}

} // namespace

// `ownRandom_` is declared before `chipArea_`, so it is built first. That order is what makes
// `*ownRandom_` valid when the chip area receives it.
FeltWidget::FeltWidget(QWidget* parent, RandomSource* random)
    : DrawingSurface(parent)
    , ownRandom_(random ? nullptr : std::make_unique<StandardRandom>())
    , cutCard_(new QWidget(this))
    , chipArea_(new ChipArea(random ? *random : *ownRandom_, this))
    , actionPanel_(new ActionPanel(this))
    , superSevens_(new SideBetPlate(SideBetPlate::Kind::SuperSevens, this))
    , overUnder_(new SideBetPlate(SideBetPlate::Kind::OverUnder, this))
    , status_(new StatusWindow(this))
    , dealerRule_(QString::fromUtf8(presentation::dealerRuleText({}))) {
    setObjectName(QStringLiteral("picFelt"));
    setMinimumSize(FeltWidth, FeltHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(FeltWidth, FeltHeight);
    // Mouse tracking makes `mouseMoved` fire without a button held.
    setMouseTracking(true);

    cutCard_->setObjectName(QStringLiteral("shpCutCard"));
    // The cut-card child only records visibility; the felt paints the card itself, so the child
    // lets clicks pass through.
    cutCard_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cutCard_->hide();

    // The status window is shown from its origin to the felt's right edge.
    status_->setShownWidth(FeltWidth - StatusOrigin.x());
    placeLayers();
}

// The layout's origin offset plus its scaled size, in the felt's own pixels.
QRect FeltWidget::tableArea() const {
    return {toQPoint(tableScale_.offset),
            QSize(tableScale_.scaled(FeltWidth), tableScale_.scaled(FeltHeight))};
}

void FeltWidget::resizeEvent(QResizeEvent* event) {
    DrawingSurface::resizeEvent(event);
    const layout::TableScale fit = layout::fitTable(width(), height());
    // A resize that produces the same fit skips re-placing the layers.
    if (fit != tableScale_) {
        tableScale_ = fit;
        placeLayers();
    }
}

// Every layer keeps its place on the table; whatever of a layer lies beyond the table's edge
// stays hidden, as the window's edge hides it at the layout's own size.
void FeltWidget::placeLayers() {
    const LayerScale scale{tableScale_.factor(), QPointF(toQPoint(tableScale_.offset))};
    setLayerScale(scale);
    const QRect table(0, 0, FeltWidth, FeltHeight);
    // The cut card gets no table clip and its returned scale is unused, since the felt paints the
    // card.
    placeLayer(*cutCard_, CutCardRect, scale);
    chipArea_->setLayerScale(placeLayer(
        *chipArea_, QRect(ChipAreaOrigin, QSize(ChipArea::AreaWidth, ChipArea::AreaHeight)), scale,
        table));
    actionPanel_->setLayerScale(
        placeLayer(*actionPanel_,
                   QRect(ActionOrigin, QSize(ActionPanel::PanelWidth, ActionPanel::PanelHeight)),
                   scale, table));
    for (SideBetPlate* plate : {superSevens_, overUnder_}) {
        const QPoint origin = plate == superSevens_ ? SuperSevensOrigin : OverUnderOrigin;
        plate->setLayerScale(placeLayer(
            *plate, QRect(origin, QSize(SideBetPlate::PlateWidth, SideBetPlate::PlateHeight)),
            scale, table));
    }
    status_->setLayerScale(placeLayer(
        *status_, QRect(StatusOrigin, QSize(StatusWindow::WindowWidth, StatusWindow::WindowHeight)),
        scale, table));
}

FeltWidget::~FeltWidget() = default;

// Only the chip area takes the new source; any source the felt made for itself is kept.
void FeltWidget::setRandomSource(RandomSource& random) {
    chipArea_->setRandomSource(random);
}

void FeltWidget::drawHandArrow(double x, int y) {
    const QPointF at(x, y);
    drawOperation(
        [this, at](QPainter& painter) {
            const qreal ratio = pictureRatio(*this, layerScale());
            // The arrow picture is rebuilt only when it is missing or the pixel ratio has changed.
            if (arrow_.isNull() || arrow_.devicePixelRatio() != ratio) {
                arrow_ = handArrowPicture(ratio);
            }
            drawCrisp(painter, at, arrow_);
        },
        QRectF(at, QSizeF(32, 32)).toAlignedRect());
}

void FeltWidget::setCutCardVisible(bool visible) {
    // Nothing repaints unless visibility actually changes. The card is part of the background, so
    // its rectangle must be repainted.
    if (visible != cutCardVisible()) {
        cutCard_->setVisible(visible);
        updateArea(CutCardRect);
    }
}

bool FeltWidget::cutCardVisible() const {
    // Reports the child's own flag relative to the felt, even while the felt itself is hidden.
    return cutCard_->isVisibleTo(this);
}

void FeltWidget::placeChips(std::vector<PlacedChip>& placed, const Chips& chips,
                            const std::array<layout::ChipStack, 5>& stacks) {
    // The bounds are taken before clearing so that chips being removed are repainted away too.
    const QRect before = chipsBounds(placed);
    placed.clear();
    for (const layout::ChipStack& stack : stacks) {
        const int count = chips.countOf(stack.value);
        for (int chip = 0; chip < count; ++chip) {
            // Chip k of a stack rises SmallChipStep * k above the base; three chips sit at y, y -
            // step and y - 2 * step.
            placed.push_back({stack.value, toQPoint(stack.base) - QPoint(0, SmallChipStep * chip)});
        }
    }
    const QRect changed = before | chipsBounds(placed);
    // The union is empty only when there were no chips before and none now.
    if (!changed.isEmpty()) {
        updateArea(changed);
    }
}

void FeltWidget::drawBetChips(const Chips& chips) {
    placeChips(betChips_, chips, layout::BetStacks);
}

void FeltWidget::drawInsuranceChips(const Chips& chips) {
    placeChips(insuranceChips_, chips, layout::InsuranceStacks);
}

void FeltWidget::setScreenColor(std::int32_t colour, int target) {
    const QColor shown = colourFromScreenColour(colour);
    switch (target) {
    case 0:
        status_->setTextColour(shown);
        break;
    case 1:
        chipArea_->currentBetLabel()->setColour(shown);
        break;
    case 2:
        chipArea_->handTotalLabel()->setColour(shown);
        break;
    default:
        break;
    }
}

std::int32_t FeltWidget::statusColour() const {
    // Converts the player label's colour back into the blue * 65536 + green * 256 + red form.
    return screenColourOf(status_->playerLabel()->colour());
}

void FeltWidget::showSideBetAreas(SideBetRule sidebet) {
    // Any other rule hides both plates; the one shown is raised above its siblings.
    superSevens_->setVisible(sidebet == SideBetRule::SuperSevens);
    overUnder_->setVisible(sidebet == SideBetRule::OverUnder);
    if (sidebet == SideBetRule::SuperSevens) {
        superSevens_->raise();
    } else if (sidebet == SideBetRule::OverUnder) {
        overUnder_->raise();
    }
}

void FeltWidget::showDealerRule(const QString& text) {
    if (text == dealerRule_) {
        return;
    }
    dealerRule_ = text;
    // Clearing the picture makes the next `tablePicture` call rebuild it with the new rule; the
    // chip area is repainted as well.
    table_ = QPixmap();
    update();
    chipArea_->update();
}

const QPixmap& FeltWidget::tablePicture(qreal devicePixelRatio) const {
    // Members are mutable so this const getter can cache the picture.
    if (table_.isNull() || table_.devicePixelRatio() != devicePixelRatio) {
        table_ = app::tablePicture(devicePixelRatio, dealerRule_);
        // Samples one pixel at the picture's left edge, half way down; `paintBackground` fills
        // with it beyond the table.
        bareFelt_ = table_.copy(0, table_.height() / 2, 1, 1).toImage().pixelColor(0, 0);
    }
    return table_;
}

void FeltWidget::paintEvent(QPaintEvent* event) {
    DrawingSurface::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // A zero-delay timer emits after this paint event returns, and only for the first paint.
        QTimer::singleShot(0, this, &FeltWidget::firstPainted);
    }
}

void FeltWidget::paintBackground(QPainter& painter) {
    // This call must come first, as it also sets `bareFelt_`, which the fill below uses.
    const QPixmap& table = tablePicture(pictureRatio(*this, layerScale()));
    if (tableArea() != rect()) {
        painter.save();
        // `rect()` and `tableArea()` are in the felt's own pixels, so the transform is reset
        // before clipping and filling outside the table.
        painter.resetTransform();
        painter.setClipRegion(QRegion(rect()).subtracted(tableArea()));
        painter.fillRect(rect(), bareFelt_);
        painter.restore();
    }
    drawCrisp(painter, QPointF(0, 0), table);
    if (cutCardVisible()) {
        // The cut card is painted in the background, so cards drawn later lie over it.
        paintCutCard(painter, QRectF(CutCardRect));
    }
}

void FeltWidget::paintOverlay(QPainter& painter) {
    const qreal ratio = pictureRatio(*this, layerScale());
    // Bet chips first, then insurance. Within a group, later and higher chips of a stack cover
    // earlier ones.
    for (const auto* group : {&betChips_, &insuranceChips_}) {
        for (const PlacedChip& chip : *group) {
            drawCrisp(painter, chip.topLeft, smallChipPicture(chip.value, ratio));
        }
    }
}

void FeltWidget::mouseMoveEvent(QMouseEvent* event) {
    // Positions are sent in layout pixels, whatever the felt's size.
    emit mouseMoved(layerScale().toLayout(event->position()));
}

void FeltWidget::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(layerScale().toLayout(event->position()), event->button(),
                      event->modifiers());
}

void FeltWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(layerScale().toLayout(event->position()), event->button(),
                       event->modifiers());
}

} // namespace brelvan::app
