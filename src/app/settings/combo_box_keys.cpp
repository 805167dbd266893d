/*
 * An event filter that opens a drop-down list's popup when plain Down is pressed, instead of
 * stepping to the next entry.
 */
#include "app/settings/combo_box_keys.h"

#include <QComboBox>
#include <QKeyEvent>

namespace brelvan::app {

bool DropDownOnDownArrow::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Down is taken, and returning true stops it. Every other key, and any
        // object that is not a QComboBox, passes through.
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            list->showPopup();
            return true;
        }
    }
    return false;
}

} // namespace brelvan::app
