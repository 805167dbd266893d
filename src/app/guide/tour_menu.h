#pragma once

namespace brelvan::app {

struct MenuServices;
class TableMenus;

// The guide's tours on the Training menu.
void addTourCommands(TableMenus& menus, const MenuServices& services);

} // namespace brelvan::app
