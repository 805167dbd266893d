/*
 * Builds the table window's five menus and places commands, submenus and separators in them by
 * position number, not by call order. Each placed action records its number in positions_. place
 * inserts a new action before the first one in the menu with a higher number, so items can be
 * added in any order. Icon numbers are only noted in icons_ and are put on the actions when
 * showIcons runs. Each handler is wrapped by the guard given to the constructor before it is
 * connected.
 */
#include "app/services/table_menus.h"

#include "app/services/menu_icons.h"
#include "app/services/user_prompts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace brelvan::app {

void MenuServices::inform(const QString& text) const {
    prompts.message(window, text, AttentionTitle, UserPrompts::Icon::Information);
}

TableMenus::TableMenus(QMenuBar& bar, Guard guard)
    : guard_(std::move(guard)) {
    // The order of the captions fixes the menus_ index: 0 is File and 4 is Help. The ampersand
    // marks each menu's Alt-key letter.
    const QString captions[] = {QStringLiteral("&File"), QStringLiteral("&Options"),
                                QStringLiteral("Too&ls"), QStringLiteral("&Training"),
                                QStringLiteral("&Help")};
    for (std::size_t menu = 0; menu < menus_.size(); ++menu) {
        menus_[menu] = bar.addMenu(captions[menu]);
    }
}

QAction* TableMenus::addCommand(QMenu* menu, int position, const QString& caption,
                                const QKeySequence& shortcut, int icon, Handler handler) {
    auto* command = new QAction(caption, menu);
    command->setShortcut(shortcut);
    if (handler) {
        // The action is the connection's context, so the connection ends when the action is
        // destroyed. The handler runs wrapped by guard_, not bare.
        QObject::connect(command, &QAction::triggered, command, guard_(std::move(handler)));
    }
    place(menu, position, command, icon);
    return command;
}

QMenu* TableMenus::addSubmenu(QMenu* menu, int position, const QString& caption, int icon) {
    auto* submenu = new QMenu(caption, menu);
    place(menu, position, submenu->menuAction(), icon);
    return submenu;
}

QAction* TableMenus::addSeparator(QMenu* menu, int position) {
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    place(menu, position, separator, NoIcon);
    return separator;
}

void TableMenus::showIcons() {
    // Only actions placed before this call get icons. A call made after more items are added sets
    // all the listed icons again.
    for (const auto& [action, number] : icons_) {
        action->setIcon(menuIcon(number));
        action->setIconVisibleInMenu(true);
    }
}

void TableMenus::place(QMenu* menu, int position, QAction* action, int icon) {
    QAction* before = nullptr;
    for (QAction* placed : menu->actions()) {
        // An action with no recorded position counts as 0. A tie goes after the items already
        // there: with 10, 20 and 30 placed, a new 25 lands before 30, and a new 20 lands after the
        // existing 20.
        if (positions_.value(placed) > position) {
            before = placed;
            break;
        }
    }
    // When no later item is found, before stays null and insertAction appends at the end.
    menu->insertAction(before, action);
    positions_.insert(action, position);
    if (icon != NoIcon) {
        icons_.emplace_back(action, icon);
    }
}

} // namespace brelvan::app
