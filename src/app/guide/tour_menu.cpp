#include "app/guide/tour_menu.h"

#include "app/shell/table_menus.h"

namespace brelvan::app {

// The tours come with the guide character: their items run nothing yet.
void addTourCommands(TableMenus& menus) {
    QMenu* tours = menus.addSubmenu(menus.training(), 10, QStringLiteral("Character Tours..."), 6);
    menus.addCommand(tours, 10, QStringLiteral("Getting Started"), {}, 6, {});
    menus.addCommand(tours, 20, QStringLiteral("Basic Strategy"), {}, 4, {});
    menus.addCommand(tours, 30, QStringLiteral("Card Counting"), {}, 11, {});
}

} // namespace brelvan::app
