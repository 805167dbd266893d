#include "app/shell/table_keyboard_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace brelvan::app {

TableKeyboardKeeper::TableKeyboardKeeper(QMainWindow& window, QWidget& table)
    : QObject(&window)
    , window_(window)
    , bar_(*window.menuBar())
    , table_(table) {
    window_.installEventFilter(this);
    bar_.installEventFilter(this);
}

bool TableKeyboardKeeper::eventFilter(QObject* watched, QEvent* event) {
    const bool windowBack = watched == &window_ && event->type() == QEvent::WindowActivate;
    const bool barUsed = watched == &bar_ &&
                         (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn ||
                          event->type() == QEvent::MouseButtonRelease);
    if (windowBack || barUsed) {
        // Once the bar or the window has dealt with the event: whether a menu is still open
        // shows only then.
        QTimer::singleShot(0, this, [this] { takeKeyboardBack(); });
    }
    return QObject::eventFilter(watched, event);
}

void TableKeyboardKeeper::takeKeyboardBack() {
    if (!window_.isActiveWindow() || QApplication::activePopupWidget()) {
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    // A highlighted title means the bar's keyboard navigation goes on (Alt, or Esc out of a
    // menu back to its title).
    if (!focus || (focus == &bar_ && !bar_.activeAction())) {
        table_.setFocus(Qt::OtherFocusReason);
    }
}

} // namespace brelvan::app
