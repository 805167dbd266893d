#include "app/presentation/chip_area.h"

#include "app/presentation/felt_widget.h"
#include "app/presentation/shadow_label.h"
#include "core/model/random_source.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace brelvan::app {

namespace {

QFont boldSans(qreal points) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

std::size_t stackIndex(int value) {
    const auto& stacks = ChipArea::RackStacks;
    const auto found =
        std::find_if(stacks.begin(), stacks.end(),
                     [value](const layout::ChipStack& s) { return s.value == value; });
    return static_cast<std::size_t>(found - stacks.begin());
}

// Where the lowest chip of a stack touches the tray.
QPointF slotCentre(const layout::ChipStack& stack) {
    return {stack.base.x + 14.5, stack.base.y + 19.0};
}

} // namespace

ChipArea::ChipArea(RandomSource& random, QWidget* parent)
    : DrawingSurface(parent)
    , random_(&random)
    , currentBet_(new ShadowLabel(QStringLiteral("Bet: $0"), this))
    , handTotal_(new ShadowLabel(QStringLiteral("Player: 9/19 vs Dealer: 9/19"), this)) {
    setObjectName(QStringLiteral("picChipArea"));
    resize(AreaWidth, AreaHeight);
    setMouseTracking(true); // the pointer shows which stacks take a click
    for (std::size_t i = 0; i < RackStacks.size(); ++i) {
        stackTops_[i] = RackStacks[i].base.y;
    }

    currentBet_->setObjectName(QStringLiteral("lblCurrentBet"));
    currentBet_->setFont(boldSans(11.25));
    currentBet_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    currentBet_->setToolTip(QStringLiteral("Left / Right click stack to adjust bet (or +/- Keys)"));

    handTotal_->setObjectName(QStringLiteral("lblHandTotal"));
    handTotal_->setFont(boldSans(9));
    handTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    handTotal_->setToolTip(QStringLiteral("Left / Right click stack to adjust bet"));
    handTotal_->hide();
    setLayerScale({});
}

void ChipArea::setLayerScale(const LayerScale& scale) {
    DrawingSurface::setLayerScale(scale);
    currentBet_->setLayerScale(placeLayer(*currentBet_, QRect(60, 137, 212, 20), scale));
    handTotal_->setLayerScale(placeLayer(*handTotal_, QRect(30, 121, 242, 16), scale));
}

void ChipArea::drawRack(const Chips& chips) {
    rack_.clear();
    for (std::size_t i = 0; i < RackStacks.size(); ++i) {
        const layout::ChipStack& stack = RackStacks[i];
        const int count = chips.countOf(stack.value);
        for (int chip = 1; chip <= count; ++chip) {
            const int askew = random_->between(-2, -1);
            rack_.push_back({stack.value, QPoint(stack.base.x + askew,
                                                 stack.base.y - RackChipStep * (chip - 1))});
        }
        stackTops_[i] = stack.base.y - RackChipStep * count;
    }
    update();
}

int ChipArea::rackStackTop(int value) const {
    const std::size_t index = stackIndex(value);
    return index < RackStacks.size() ? stackTops_[index] : 0;
}

int ChipArea::rackStackLeft(int value) const {
    const std::size_t index = stackIndex(value);
    return index < RackStacks.size() ? RackStacks[index].base.x : 0;
}

void ChipArea::setBetText(const QString& text) {
    currentBet_->setText(text);
}

void ChipArea::setHandTotals(const QString& text) {
    handTotal_->setText(text);
}

void ChipArea::setHandTotalsVisible(bool visible) {
    handTotal_->setVisible(visible);
}

const QPixmap& ChipArea::trayPicture(qreal ratio) {
    if (!tray_.isNull() && tray_.devicePixelRatio() == ratio) {
        return tray_;
    }
    tray_ = QPixmap(QSize(AreaWidth, AreaHeight) * ratio);
    tray_.setDevicePixelRatio(ratio);
    tray_.fill(Qt::transparent);
    QPainter painter(&tray_);
    painter.setRenderHint(QPainter::Antialiasing);

    // A wooden tray tilted along the stacks, its front edge a few pixels below every stack's
    // lowest chip, so that it stays clear of the labels under it.
    painter.save();
    painter.translate(153, 108.7);
    painter.rotate(-7.66);
    const QRectF body(-110, -15, 220, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(body.translated(1.5, 2.5), 9, 9);
    QLinearGradient wood(0, body.top(), 0, body.bottom());
    wood.setColorAt(0, QColor(0x6b, 0x43, 0x22));
    wood.setColorAt(0.5, QColor(0x4a, 0x2c, 0x14));
    wood.setColorAt(1, QColor(0x2a, 0x18, 0x0a));
    painter.setBrush(wood);
    painter.setPen(QPen(QColor(0x14, 0x0a, 0x03), 1));
    painter.drawRoundedRect(body, 9, 9);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xd4, 0xae, 0x5a, 170), 1));
    painter.drawRoundedRect(body.adjusted(2.5, 2.5, -2.5, -2.5), 7, 7);
    painter.restore();

    // A hollow under each stack.
    painter.setPen(Qt::NoPen);
    for (const layout::ChipStack& stack : RackStacks) {
        const QPointF centre = slotCentre(stack);
        QRadialGradient hollow(centre, 18);
        hollow.setColorAt(0, QColor(0x10, 0x08, 0x02, 200));
        hollow.setColorAt(1, QColor(0x10, 0x08, 0x02, 60));
        painter.setBrush(hollow);
        painter.drawEllipse(centre, 17, 8);
    }
    return tray_;
}

void ChipArea::paintBackground(QPainter& painter) {
    const qreal ratio = pictureRatio(*this, layerScale());
    const QRect area(0, 0, AreaWidth, AreaHeight);
    // The felt continues under the chip area.
    if (const auto* felt = qobject_cast<const FeltWidget*>(parentWidget())) {
        drawCrisp(painter, -QPointF(FeltWidget::ChipAreaOrigin), felt->tablePicture(ratio));
        const QRect beyond =
            area.adjusted(0, FeltWidget::FeltHeight - FeltWidget::ChipAreaOrigin.y(), 0, 0);
        if (!beyond.isEmpty()) {
            painter.fillRect(beyond, QColor(0x1a, 0x0e, 0x06));
        }
    } else {
        painter.fillRect(area, QColor(0x16, 0x74, 0x3b));
    }
    drawCrisp(painter, QPointF(0, 0), trayPicture(ratio));
    for (const PlacedChip& chip : rack_) {
        drawCrisp(painter, chip.topLeft, rackChipPicture(chip.value, ratio));
    }
}

void ChipArea::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(layerScale().toLayout(event->position()));
}

void ChipArea::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(layerScale().toLayout(event->position()), event->button(),
                      event->modifiers());
}

void ChipArea::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(layerScale().toLayout(event->position()), event->button(),
                       event->modifiers());
}

} // namespace brelvan::app
