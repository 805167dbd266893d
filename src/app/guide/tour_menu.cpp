#include "app/guide/tour_menu.h"

#include "app/counting/card_counting_dialog.h"
#include "app/counting/counting_menu.h"
#include "app/guide/guide.h"
#include "app/guide/guide_character.h"
#include "app/presentation/table_on_screen.h"
#include "app/shell/table_menus.h"
#include "app/table/table_session.h"
#include "app/training/strategy_window.h"
#include "app/training/training_menu.h"
#include "core/guide/tour_run.h"

#include <QKeyEvent>
#include <QPointer>

namespace brelvan::app {

namespace {

// Esc in a window the tour opened stops the guide while the tour waits for him, as it does on
// the table, instead of closing the window.
class EscStopsGuide : public QObject {
public:
    EscStopsGuide(Guide& guide, QObject* parent)
        : QObject(parent)
        , guide_(guide) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && guide_.busy()) {
            guide_.stopCharacter();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Guide& guide_;
};

// The table window's part of a tour: the new game, and the windows the character talks about,
// open beside it while the tour goes on.
class TableTourHost : public guide::TourHost {
public:
    explicit TableTourHost(const MenuServices& services)
        : services_(services) {}

    guide::ScreenRect table() const override { return tableOnScreen(*services_.window); }

    guide::WaitEnd waitForCharacter() override {
        bool sentAway = false;
        QMetaObject::Connection watch;
        if (GuideCharacter* character = services_.guide.character()) {
            watch = QObject::connect(character, &GuideCharacter::sentAway,
                                     [&sentAway] { sentAway = true; });
        }
        services_.guide.WaitForWizard();
        QObject::disconnect(watch);
        return sentAway ? guide::WaitEnd::SentAway : guide::WaitEnd::Finished;
    }

    void newGame() override { services_.table.engine().newGame(); }

    void openWindow(guide::TourWindow window) override {
        QPointer<QDialog>& open = slot(window);
        if (open) {
            return;
        }
        if (window == guide::TourWindow::Strategy) {
            auto strategy = makeStrategyWindow(services_);
            strategy_ = strategy.get();
            open = strategy.release();
        } else {
            open = makeCountingSystemsWindow(services_).release();
        }
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->installEventFilter(new EscStopsGuide(services_.guide, open));
        open->show();
    }

    void chooseStrategyFile() override {
        if (strategy_) {
            strategy_->cmdLoad();
        }
    }

    // A window the player has closed already is gone; one still open closes now.
    void closeWindow(guide::TourWindow window) override {
        if (QDialog* open = slot(window)) {
            open->close();
        }
    }

private:
    QPointer<QDialog>& slot(guide::TourWindow window) {
        return window == guide::TourWindow::Strategy ? strategyWindow_ : countingWindow_;
    }

    const MenuServices& services_;
    QPointer<QDialog> strategyWindow_;
    QPointer<QDialog> countingWindow_;
    QPointer<StrategyWindow> strategy_;
};

void runTour(const MenuServices& services, guide::Tour tour) {
    services.table.sound().music().StopMusic();
    services.table.engine().abandonGame();
    TableTourHost host(services);
    services.guide.runTour(tour, host);
}

} // namespace

void addTourCommands(TableMenus& menus, const MenuServices& services) {
    QMenu* tours = menus.addSubmenu(menus.training(), 10, QStringLiteral("Character &Tours..."), 6);
    menus.addCommand(tours, 10, QStringLiteral("&Getting Started"), {}, 6,
                     [services] { runTour(services, guide::Tour::GettingStarted); });
    menus.addCommand(tours, 20, QStringLiteral("&Basic Strategy"), {}, 4,
                     [services] { runTour(services, guide::Tour::BasicStrategy); });
    menus.addCommand(tours, 30, QStringLiteral("&Card Counting"), {}, 11,
                     [services] { runTour(services, guide::Tour::CardCounting); });
}

} // namespace brelvan::app
