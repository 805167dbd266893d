#include "presentation/felt_widget.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

namespace brelvan::app {

FeltWidget::FeltWidget(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("picFelt"));
    setFixedSize(FeltWidth, FeltHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FeltWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRadialGradient felt(QPointF(width() / 2.0, height() * 0.35), width() * 0.75);
    felt.setColorAt(0, QColor(0x1d, 0x8a, 0x3c));
    felt.setColorAt(1, QColor(0x0b, 0x4d, 0x20));
    painter.fillRect(rect(), felt);
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &FeltWidget::firstPainted);
    }
}

} // namespace brelvan::app
