#include "app/shell/tour_windows.h"

#include "app/counting/card_counting_dialog.h"
#include "app/counting/counting_menu.h"
#include "app/guide/tour_menu.h"
#include "app/services/table_menus.h"
#include "app/table/table_session.h"
#include "app/training/strategy_window.h"
#include "app/training/training_menu.h"

namespace brelvan::app {

void connectTourWindows(TourMenu& tours, const MenuServices& services) {
    QObject::connect(&tours, &TourMenu::tourStarting, &tours, [services] {
        services.table.sound().music().stopMusic();
        services.table.engine().abandonGame();
    });
    QObject::connect(&tours, &TourMenu::newGameWanted, &tours,
                     [services] { services.table.engine().newGame(); });
    QObject::connect(
        &tours, &TourMenu::windowWanted, &tours, [&tours, services](guide::TourWindow which) {
            if (which == guide::TourWindow::Strategy) {
                tours.showTourWindow(which, makeStrategyWindow(services).release());
            } else {
                tours.showTourWindow(which, makeCountingSystemsWindow(services).release());
            }
        });
    QObject::connect(&tours, &TourMenu::strategyFileWanted, &tours, [](QDialog* window) {
        if (auto* strategy = qobject_cast<StrategyWindow*>(window)) {
            strategy->openStrategy();
        }
    });
}

} // namespace brelvan::app
