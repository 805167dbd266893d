#include "app/shell/splash_window.h"

#include "app/services/artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace brelvan::app {

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(456, 283);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x00, 0x80, 0x00));
    paintTitlePicture(painter, rect());
}

void SplashWindow::mouseReleaseEvent(QMouseEvent*) {
    close();
}

} // namespace brelvan::app
