#include "app/settings/form_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

namespace brelvan::app {

void SelectListItem(QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        if (item->text().compare(text, Qt::CaseInsensitive) == 0) {
            list.setCurrentItem(item);
            emit list.itemClicked(item);
            return;
        }
    }
    list.setCurrentItem(nullptr);
    list.clearSelection();
}

void SelectAllOnFocus() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && box->isEnabled() && !box->text().isEmpty()) {
        box->selectAll();
    }
}

} // namespace brelvan::app
