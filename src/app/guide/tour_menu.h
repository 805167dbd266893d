#pragma once

#include "core/guide/tours.h"

#include <QObject>

class QDialog;
class QWidget;

namespace brelvan::app {

class Guide;
class TableMenus;
class TableTourHost;

// The guide's tours on the Training menu. A tour asks the table for a new game and for the
// windows the character talks about through signals; whoever owns those windows answers.
class TourMenu : public QObject {
    Q_OBJECT
public:
    TourMenu(TableMenus& menus, Guide& guide, QWidget& table, QObject* parent);

    // Shows the window a tour asked for (windowWanted) beside the table, until the tour closes
    // it or the player does. Takes ownership of the window.
    void showTourWindow(guide::TourWindow which, QDialog* window);

signals:
    // The music stops and the game in play is abandoned before the character starts.
    void tourStarting();
    void newGameWanted();
    void windowWanted(guide::TourWindow which);
    // The tour shows the strategy window's file chooser; returns once the player has closed it.
    void strategyFileWanted(QDialog* strategyWindow);

private:
    void runTour(guide::Tour tour);

    Guide& guide_;
    QWidget& table_;
    TableTourHost* running_ = nullptr;
};

} // namespace brelvan::app
