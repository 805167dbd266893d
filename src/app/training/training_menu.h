#pragma once

#include <memory>

namespace brelvan::app {

struct MenuServices;
class StrategyWindow;
class TableMenus;

// The training commands on the Training menu: strategies, drills and error logging.
// The strategy window over the table, ready to be shown.
std::unique_ptr<StrategyWindow> makeStrategyWindow(const MenuServices& services);

void addTrainingCommands(TableMenus& menus, const MenuServices& services);

} // namespace brelvan::app
