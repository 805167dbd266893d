#pragma once

namespace brelvan::app {

struct MenuServices;
class TourMenu;

// Answers the tours' requests: the table's new game, the strategy and counting windows.
void connectTourWindows(TourMenu& tours, const MenuServices& services);

} // namespace brelvan::app
