#include "app/shell/key_repeat.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace brelvan::app {

void askForPressOnlyKeyRepeat() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) {
        return;
    }
    // A server without the extension keeps its old repeats, which the toolkit still marks.
    XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
    XFlush(x11->display());
}

} // namespace brelvan::app
