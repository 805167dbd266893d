#pragma once

#include <memory>

namespace brelvan::app {

class CardCountingDialog;
struct MenuServices;
class TableMenus;

// The Card Counting submenu of the Training menu: counting systems and flash cards.
// The counting-system window over the table, ready to be shown.
std::unique_ptr<CardCountingDialog> makeCountingSystemsWindow(const MenuServices& services);

void addCountingCommands(TableMenus& menus, const MenuServices& services);

} // namespace brelvan::app
