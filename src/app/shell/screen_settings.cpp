#include "app/shell/screen_settings.h"

#include "app/sound/sound_outputs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brelvan::app {

namespace {

const QScreen* screenOf(const QWidget* window) {
    if (window && window->screen()) {
        return window->screen();
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

int DesktopScreenSettings::screenWidth(const QWidget* window) const {
    const QScreen* screen = screenOf(window);
    return screen ? screen->geometry().width() : 0;
}

int DesktopScreenSettings::screenHeight(const QWidget* window) const {
    const QScreen* screen = screenOf(window);
    return screen ? screen->geometry().height() : 0;
}

int DesktopScreenSettings::colorDepth(const QWidget* window) const {
    const QScreen* screen = screenOf(window);
    return screen ? screen->depth() : 0;
}

double DesktopScreenSettings::scaleFactor(const QWidget* window) const {
    const QScreen* screen = screenOf(window);
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool DesktopScreenSettings::hasSoundCard() const {
    return app::hasSoundCard();
}

} // namespace brelvan::app
