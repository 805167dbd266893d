/*
 * Small widget helpers shared by the settings windows: selecting a list entry by text as a click
 * would, selecting a focused box's text, making a window heading and making command buttons that
 * ignore clicks while the guide is busy.
 */
#include "app/settings/form_helpers.h"

#include "core/guide/guide_state.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brelvan::app {

void selectListItem(QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // Case-insensitive, so "none" matches an entry "None"; the first match wins.
        if (item->text().compare(text, Qt::CaseInsensitive) == 0) {
            list.setCurrentItem(item);
            // setCurrentItem alone does not emit itemClicked, so the signal is emitted here to run
            // the list's click handling.
            emit list.itemClicked(item);
            return;
        }
    }
    // No match leaves the list with no current item and nothing selected.
    list.setCurrentItem(nullptr);
    list.clearSelection();
}

void selectAllOnFocus() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Only an enabled line edit with text is touched; a qobject_cast of any other widget gives
    // null.
    if (box && box->isEnabled() && !box->text().isEmpty()) {
        box->selectAll();
    }
}

QLabel* windowHeading(QWidget& window, const QString& text) {
    auto* heading = new QLabel(text, &window);
    QFont big = heading->font();
    big.setPointSize(14);
    big.setBold(true);
    heading->setFont(big);
    return heading;
}

QPushButton* guardedButton(QWidget& window, const guide::GuideState& guide, const QString& caption,
                           const QString& tip, const char* name, std::function<void()> action) {
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    // Without this the button would become the default when focused, taking Return from the
    // window's default button.
    button->setAutoDefault(false);
    // The guide is captured by reference, so it must outlive the window that owns the button.
    QObject::connect(button, &QPushButton::clicked, &window, [&guide, action = std::move(action)] {
        if (!guide.busy()) {
            action();
        }
    });
    return button;
}

} // namespace brelvan::app
