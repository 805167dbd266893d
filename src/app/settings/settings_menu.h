#pragma once

namespace brelvan::app {

struct MenuServices;
class TableMenus;

// The Options menu: house rules, game options and play sets.
void addSettingsCommands(TableMenus& menus, const MenuServices& services);

} // namespace brelvan::app
