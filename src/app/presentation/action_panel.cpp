#include "app/presentation/action_panel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace brelvan::app {

namespace {

// The panel's body ends short of its right edge, where the side-bet plates may lie.
constexpr qreal BodyWidth = 183;
constexpr qreal BodyHeight = 113; // what the felt leaves in view

const char* const Captions[ActionPanel::ButtonCount] = {"&Hit/Deal", "&Stand", "&Double Down",
                                                        "S&plit", "Su&rrender"};

QPixmap panelPicture(qreal ratio, bool lit) {
    QPixmap picture(QSize(ActionPanel::PanelWidth, ActionPanel::PanelHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // A console set into the felt's corner: square against the felt's edges, rounded inside.
    const QRectF body(-12, 0, BodyWidth + 12, BodyHeight + 12);
    auto layer = [&](qreal inset, const QBrush& brush, qreal radius) {
        painter.setBrush(brush);
        painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), radius, radius);
    };
    layer(0, QColor(0x06, 0x05, 0x03), 10);
    QLinearGradient bronze(0, 0, BodyWidth, BodyHeight);
    bronze.setColorAt(0, QColor(0xf0, 0xd0, 0x7a));
    bronze.setColorAt(0.45, QColor(0xb8, 0x8c, 0x3a));
    bronze.setColorAt(1, QColor(0x6e, 0x4e, 0x1c));
    layer(1, bronze, 9);
    layer(4, QColor(0x08, 0x07, 0x05), 6);
    QLinearGradient panel(0, 0, 0, BodyHeight);
    panel.setColorAt(0, QColor(0x20, 0x22, 0x24));
    panel.setColorAt(1, QColor(0x0c, 0x0d, 0x0e));
    layer(5, panel, 5);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPointSizeF(9);
    painter.setFont(font);
    const QColor caption = lit ? QColor(0x3c, 0xff, 0x5c) : QColor(0xe8, 0x24, 0x1c);
    for (std::size_t i = 0; i < ActionPanel::ButtonCount; ++i) {
        const QRectF button = QRectF(ActionPanel::ButtonRects[i]);
        QLinearGradient face(0, button.top(), 0, button.bottom());
        if (lit) {
            face.setColorAt(0, QColor(0x2c, 0x44, 0x2e));
            face.setColorAt(1, QColor(0x14, 0x26, 0x16));
        } else {
            face.setColorAt(0, QColor(0x2a, 0x2c, 0x2e));
            face.setColorAt(1, QColor(0x17, 0x18, 0x19));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(face);
        painter.drawRect(button.adjusted(0, 0, 1, 1));
        const QRectF text = button.adjusted(0, 0, 1, 1);
        painter.setPen(QColor(0, 0, 0, 200));
        painter.drawText(text.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic,
                         QString::fromLatin1(Captions[i]));
        painter.setPen(caption);
        painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic,
                         QString::fromLatin1(Captions[i]));
    }

    // The free place beside Surrender carries the four suits.
    QFont suits(QStringLiteral("DejaVu Sans"));
    suits.setPixelSize(13);
    painter.setFont(suits);
    const QString symbols[] = {QStringLiteral("\u2660"), QStringLiteral("\u2665"),
                               QStringLiteral("\u2666"), QStringLiteral("\u2663")};
    for (int i = 0; i < 4; ++i) {
        const QRectF place(124 + i * 12, 76, 12, 18);
        painter.setPen(i == 1 || i == 2 ? QColor(0xa0, 0x30, 0x28) : QColor(0xb8, 0x98, 0x50));
        painter.drawText(place, Qt::AlignCenter, symbols[i]);
    }
    return picture;
}

} // namespace

const QColor ActionPanel::RaisedLight(0xe0, 0xe0, 0xe0);
const QColor ActionPanel::RaisedDark(0x10, 0x10, 0x10);

ActionPanel::ActionPanel(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("picAction"));
    resize(PanelWidth, PanelHeight);
    setMouseTracking(true);
}

void ActionPanel::setButtonState(table::ActionButton button, table::ButtonLook look) {
    table::ButtonLook& current = states_.at(table::buttonIndex(button));
    if (current != look) {
        current = look;
        update(scale_.toWidget(ButtonRects[table::buttonIndex(button)]));
    }
}

table::ButtonLook ActionPanel::buttonState(table::ActionButton button) const {
    return states_.at(table::buttonIndex(button));
}

void ActionPanel::clearHighlights() {
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        setButtonState(static_cast<table::ActionButton>(i), table::ButtonLook::Normal);
    }
}

const QPixmap& ActionPanel::normalPicture(qreal devicePixelRatio) {
    if (normal_.isNull() || normal_.devicePixelRatio() != devicePixelRatio) {
        normal_ = panelPicture(devicePixelRatio, false);
    }
    return normal_;
}

const QPixmap& ActionPanel::litPicture(qreal devicePixelRatio) {
    if (lit_.isNull() || lit_.devicePixelRatio() != devicePixelRatio) {
        lit_ = panelPicture(devicePixelRatio, true);
    }
    return lit_;
}

void ActionPanel::setLayerScale(const LayerScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        update();
    }
}

void ActionPanel::paintEvent(QPaintEvent*) {
    const qreal ratio = pictureRatio(*this, scale_);
    QPainter painter(this);
    painter.setTransform(scale_.transform());
    drawCrisp(painter, QPointF(0, 0), normalPicture(ratio));
    const QPixmap& lit = litPicture(ratio);
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        const table::ButtonLook look = states_[i];
        if (look == table::ButtonLook::Normal) {
            continue;
        }
        const QRect button = ButtonRects[i];
        // Pressed, the lit button moves one pixel right and down.
        painter.save();
        painter.setClipRect(button);
        drawCrisp(painter, look == table::ButtonLook::Pressed ? QPointF(1, 1) : QPointF(0, 0), lit);
        painter.restore();
        const QColor topLeft = look == table::ButtonLook::Lit ? RaisedLight : RaisedDark;
        const QColor bottomRight = look == table::ButtonLook::Lit ? RaisedDark : RaisedLight;
        painter.fillRect(QRect(button.left(), button.top(), button.width(), 1), topLeft);
        painter.fillRect(QRect(button.left(), button.top(), 1, button.height()), topLeft);
        painter.fillRect(QRect(button.left(), button.bottom(), button.width(), 1), bottomRight);
        painter.fillRect(QRect(button.right(), button.top(), 1, button.height()), bottomRight);
    }
}

void ActionPanel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(scale_.toLayout(event->position()));
}

void ActionPanel::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(scale_.toLayout(event->position()), event->button(), event->modifiers());
}

void ActionPanel::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(scale_.toLayout(event->position()), event->button(), event->modifiers());
}

void ActionPanel::leaveEvent(QEvent*) {
    emit mouseLeft();
}

} // namespace brelvan::app
