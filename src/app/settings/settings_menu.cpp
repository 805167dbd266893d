#include "app/settings/settings_menu.h"

#include "app/shell/table_menus.h"

namespace brelvan::app {

// The settings windows have not landed: their items open nothing yet.
void addSettingsCommands(TableMenus& menus) {
    QMenu* options = menus.options();
    menus.addCommand(options, 10, QStringLiteral("&House Rules"), {}, 14, {});
    menus.addCommand(options, 20, QStringLiteral("&Game Options"), {}, 3, {});
    menus.addCommand(options, 30, QStringLiteral("&Play Sets"), {}, 13, {});
}

} // namespace brelvan::app
