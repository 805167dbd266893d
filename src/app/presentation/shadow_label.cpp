#include "app/presentation/shadow_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <utility>

namespace brelvan::app {

ShadowLabel::ShadowLabel(QString text, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text)) {}

void ShadowLabel::setText(const QString& text) {
    if (text != text_) {
        text_ = text;
        updateGeometry();
        update();
    }
}

QSize ShadowLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text_) + 4, metrics.height() + 4};
}

void ShadowLabel::setColour(const QColor& colour) {
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

void ShadowLabel::setShadowed(bool shadowed) {
    if (shadowed != shadowed_) {
        shadowed_ = shadowed;
        update();
    }
}

void ShadowLabel::setAlignment(Qt::Alignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        update();
    }
}

void ShadowLabel::setLayerScale(const LayerScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        update();
    }
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    if (text_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setTransform(scale_.transform());
    painter.setFont(font());
    // One pixel is kept free on the right and below for the shadow.
    const QRectF area = scale_.toLayout(rect()).adjusted(0, 0, -1, -1);
    if (shadowed_) {
        painter.setPen(ShadowColour);
        painter.drawText(area.translated(1, 1), int(alignment_), text_);
    }
    painter.setPen(colour_);
    painter.drawText(area, int(alignment_), text_);
}

QWidget* newShadowPanel(const QString& objectName, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(objectName);
    panel->setAutoFillBackground(true);
    QPalette dark = panel->palette();
    dark.setColor(QPalette::Window, QColor(0, 64, 0));
    panel->setPalette(dark);
    return panel;
}

} // namespace brelvan::app
