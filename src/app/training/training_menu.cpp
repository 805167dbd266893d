/*
 * Adds the Training menu's commands to the table menus and carries each one out through the shared
 * MenuServices: the strategy window, the drills, and starting, viewing and stopping error logging.
 * Each command lambda holds its own copy of `services`, so it can run whenever the menu is used.
 * Commands that change Training Mode or logging report the new state by rewriting the Training
 * line of the felt's status window. That text comes either straight from the training functions or
 * through the strategy window's trainingLineChanged signal.
 */
#include "app/training/training_menu.h"

#include "app/guide/guide.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/status_window.h"
#include "app/services/table_menus.h"
#include "app/services/user_prompts.h"
#include "app/table/table_session.h"
#include "app/training/drills_window.h"
#include "app/training/error_log_window.h"
#include "app/training/strategy_window.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/training/error_logging.h"

namespace brelvan::app {

namespace {

// Every command here reports Training Mode and logging through this one call, so the status window
// shows the latest text.
void setTrainingLine(const MenuServices& services, const QString& text) {
    services.felt.status()->setTrainingMode(text);
}

void openStrategyWindow(const MenuServices& services) {
    // A new window is made for each opening and shown through the prompts; the unique_ptr destroys
    // it once the statement ends.
    services.prompts.exec(*makeStrategyWindow(services));
}

void startLogging(const MenuServices& services) {
    // This returns the new Training line, or nothing when no strategy is in force to log against;
    // then the player is told why and the line stays as it was.
    const auto line = training::startLogging(services.rules, services.stores);
    if (!line) {
        services.inform(QString::fromLatin1(training::NoStrategyForLogging));
        return;
    }
    setTrainingLine(services, QString::fromStdString(*line));
}

void viewErrorLog(const MenuServices& services) {
    ErrorLogWindow log(services.table.errorLog(), services.window);
    services.prompts.exec(log);
    // The logging mode is written back to the stores after the log window closes, whatever was
    // done in it.
    training::saveLoggingMode(services.rules, services.stores);
}

void openDrills(const MenuServices& services) {
    // Drills need a strategy in force: without Training Mode the player is asked to select one and
    // no drills window opens.
    if (!services.rules.selections.trainingMode) {
        services.inform(QStringLiteral("Please Select a Basic Strategy."));
        return;
    }
    TableSession& table = services.table;
    DrillsWindow drills(DrillsWindow::Parts{table.strategy(), services.rules, table.errorLog(),
                                            table.trainingOutput(), table, services.cards,
                                            services.guide, table.view()},
                        services.window);
    // The drills window can ask for the error log while it is open; that log window also saves the
    // logging mode when it closes.
    QObject::connect(&drills, &DrillsWindow::errorLogWanted,
                     [services] { viewErrorLog(services); });
    services.prompts.exec(drills);
}

} // namespace

// The window gets the table's live strategy tables and the shared settings, so edits in it act on
// the running session. Its signal is wired to the status line before it is returned, so every
// caller gets the same update.
std::unique_ptr<StrategyWindow> makeStrategyWindow(const MenuServices& services) {
    auto window = std::make_unique<StrategyWindow>(
        StrategyWindow::Parts{services.table.strategy(), services.rules, services.stores,
                              services.folder, services.guide, services.prompts},
        services.window);
    QObject::connect(window.get(), &StrategyWindow::trainingLineChanged,
                     [services](const QString& text) { setTrainingLine(services, text); });
    return window;
}

void addTrainingCommands(TableMenus& menus, const MenuServices& services) {
    QMenu* training = menus.training();
    menus.addCommand(training, 20, QStringLiteral("Select/Create &Basic Strategies"), {}, 4,
                     [services] { openStrategyWindow(services); });
    menus.addCommand(training, 30, QStringLiteral("Strategy &Drills"), {}, 0,
                     [services] { openDrills(services); });
    QMenu* logging = menus.addSubmenu(training, 50, QStringLiteral("&Error  Logging"), 15);
    menus.addCommand(logging, 10, QStringLiteral("&Start Logging"), {}, 0,
                     [services] { startLogging(services); });
    menus.addCommand(logging, 20, QStringLiteral("&View Log"), QKeySequence("Ctrl+V"), 15,
                     [services] { viewErrorLog(services); });
    // Stopping has no failing case here: the Training line always takes whatever stopLogging
    // returns.
    menus.addCommand(logging, 30, QStringLiteral("S&top Logging"), {}, 2, [services] {
        setTrainingLine(services, QString::fromStdString(
                                      training::stopLogging(services.rules, services.stores)));
    });
}

} // namespace brelvan::app
