/*
 * Draws a 30-pixel round help button with a question mark and wires its click to a help request
 * for one dialog. The constructor fixes the size from sizeHint, and paintEvent redraws the badge
 * from the button's down and focus state. helpImage makes the button a child of the window and
 * connects its clicked signal to the request. The Guide overload first wraps the guide with
 * helpFrom.
 */
#include "app/guide/help_image.h"

#include "app/guide/guide.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace brelvan::app {

namespace {

constexpr int Size = 30;

} // namespace

HelpImage::HelpImage(QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(QStringLiteral("imgHelp"));
    setToolTip(QStringLiteral("Ask the guide about this window."));
    setAccessibleName(QStringLiteral("Help"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize HelpImage::sizeHint() const {
    return {Size, Size};
}

void HelpImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool pressed = isDown();
    // Pressed, the badge sinks: it moves down and right and its light comes from below.
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    // The badge is 25 pixels across, which leaves room for the shadow offset by 1.5 and for the
    // pressed shift of 1.
    const QRectF badge = QRectF(2, 2, Size - 5, Size - 5).translated(shift);

    if (!pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawEllipse(badge.translated(1.5, 1.5));
    }
    // The highlight sits 4 pixels left of centre, above it when raised and below it when pressed.
    // Its radius of 0.7 of the width, about 17.5, spreads the gradient over the whole badge.
    QRadialGradient light(badge.center() + QPointF(-4, pressed ? 4 : -4), badge.width() * 0.7);
    light.setColorAt(0, pressed ? QColor(0x2e, 0x5a, 0x9c) : QColor(0x8c, 0xc4, 0xff));
    light.setColorAt(1, pressed ? QColor(0x12, 0x2c, 0x5e) : QColor(0x1f, 0x55, 0xb0));
    painter.setBrush(light);
    painter.setPen(QPen(QColor(0x0b, 0x1f, 0x45), 1.2));
    painter.drawEllipse(badge);

    // The question mark: a hook and a dot, stroked in pale gold.
    const QPointF c = badge.center();
    // The hook's points are fractions of r, 12.5 here, so the mark scales with the badge and moves
    // with its shift. The stroke is 0.22 r, about 2.75 pixels.
    const double r = badge.width() / 2;
    QPainterPath hook;
    hook.moveTo(c + QPointF(-0.32 * r, -0.28 * r));
    hook.cubicTo(c + QPointF(-0.30 * r, -0.72 * r), c + QPointF(0.40 * r, -0.72 * r),
                 c + QPointF(0.36 * r, -0.28 * r));
    hook.cubicTo(c + QPointF(0.33 * r, 0.02 * r), c + QPointF(0.0, 0.0),
                 c + QPointF(0.0, 0.24 * r));
    QPen stroke(QColor(0xff, 0xf1, 0xb8), r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(stroke);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf1, 0xb8));
    painter.drawEllipse(c + QPointF(0.0, 0.52 * r), r * 0.13, r * 0.13);

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(0.5, 0.5, Size - 1, Size - 1));
    }
}

HelpRequest helpFrom(Guide& guide) {
    // The guide is captured by reference, so it must outlive every button that uses this request.
    return [&guide](guide::HelpDialog dialog, QWidget& window) {
        guide.playDialogHelp(dialog, window);
    };
}

HelpImage* helpImage(QWidget& window, guide::HelpDialog dialog, HelpRequest request) {
    auto* image = new HelpImage(&window);
    // The window is the connection's context, so the slot is dropped with the window. An empty
    // request makes the click do nothing.
    QObject::connect(image, &HelpImage::clicked, &window,
                     [&window, dialog, request = std::move(request)] {
                         if (request) {
                             request(dialog, window);
                         }
                     });
    return image;
}

HelpImage* helpImage(QWidget& window, guide::HelpDialog dialog, Guide& guide) {
    return helpImage(window, dialog, helpFrom(guide));
}

} // namespace brelvan::app
