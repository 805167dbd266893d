/*
 * Puts the three tours on the Training menu and runs one at a time against the table. runTour
 * builds a TableTourHost on the stack and records it in running_ for as long as guide_.runTour
 * blocks, then clears it on the way out. The host answers the tour by emitting TourMenu's signals.
 * The windows those signals bring back come in through showTourWindow and are kept in the host's
 * two guarded slots. While the guide is busy, EscStopsGuide catches Esc in such a window.
 */
#include "app/guide/tour_menu.h"

#include "app/guide/guide.h"
#include "app/guide/guide_character.h"
#include "app/presentation/table_on_screen.h"
#include "app/services/table_menus.h"
#include "core/guide/tour_run.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>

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
    // Only Esc while the guide is busy is eaten; every other key, and Esc when the guide is idle,
    // reaches the window as usual.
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

} // namespace

// The table window's part of one tour: the new game, and the windows the character talks about,
// open beside it while the tour goes on.
class TableTourHost : public guide::TourHost {
public:
    TableTourHost(TourMenu& menu, Guide& guide, QWidget& table)
        : menu_(menu)
        , guide_(guide)
        , table_(table) {}

    guide::ScreenRect table() const override { return tableOnScreen(table_); }

    // The lambda sets a local flag by reference, so the connection must be cut before this frame
    // returns. With no character there is nothing to watch, and the wait reads as Finished.
    guide::WaitEnd waitForCharacter() override {
        bool sentAway = false;
        QMetaObject::Connection watch;
        if (GuideCharacter* character = guide_.character()) {
            watch = QObject::connect(character, &GuideCharacter::sentAway,
                                     [&sentAway] { sentAway = true; });
        }
        guide_.waitForWizard();
        QObject::disconnect(watch);
        return sentAway ? guide::WaitEnd::SentAway : guide::WaitEnd::Finished;
    }

    void newGame() override { emit menu_.newGameWanted(); }

    void openWindow(guide::TourWindow window) override {
        // A window still open in its slot is not asked for a second time.
        if (!slot(window)) {
            emit menu_.windowWanted(window);
        }
    }

    void show(guide::TourWindow which, QDialog* window) {
        // The QPointer goes null by itself when the window, deleted on close, is destroyed, so a
        // window the player closed reads as absent.
        slot(which) = window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The filter is the window's child and is deleted with it.
        window->installEventFilter(new EscStopsGuide(guide_, window));
        window->show();
    }

    void chooseStrategyFile() override {
        if (strategyWindow_) {
            emit menu_.strategyFileWanted(strategyWindow_);
        }
    }

    // A window the player has closed already is gone; one still open closes now.
    void closeWindow(guide::TourWindow window) override {
        if (QDialog* open = slot(window)) {
            open->close();
        }
    }

private:
    // Every window but Strategy maps to the counting slot.
    QPointer<QDialog>& slot(guide::TourWindow window) {
        return window == guide::TourWindow::Strategy ? strategyWindow_ : countingWindow_;
    }

    TourMenu& menu_;
    Guide& guide_;
    QWidget& table_;
    QPointer<QDialog> strategyWindow_;
    QPointer<QDialog> countingWindow_;
};

TourMenu::TourMenu(TableMenus& menus, Guide& guide, QWidget& table, QObject* parent)
    : QObject(parent)
    , guide_(guide)
    , table_(table) {
    QMenu* tours = menus.addSubmenu(menus.training(), 10, QStringLiteral("Character &Tours..."), 6);
    menus.addCommand(tours, 10, QStringLiteral("&Getting Started"), {}, 6,
                     [this] { runTour(guide::Tour::GettingStarted); });
    menus.addCommand(tours, 20, QStringLiteral("&Basic Strategy"), {}, 4,
                     [this] { runTour(guide::Tour::BasicStrategy); });
    menus.addCommand(tours, 30, QStringLiteral("&Card Counting"), {}, 11,
                     [this] { runTour(guide::Tour::CardCounting); });
}

// With no tour running nothing would own the window, so it is deleted at once.
void TourMenu::showTourWindow(guide::TourWindow which, QDialog* window) {
    if (running_) {
        running_->show(which, window);
    } else {
        delete window;
    }
}

void TourMenu::runTour(guide::Tour tour) {
    emit tourStarting();
    TableTourHost host(*this, guide_, table_);
    // running_ points at a stack object; the scope guard clears it on any exit from this frame, so
    // showTourWindow never reaches a host that is gone.
    running_ = &host;
    const auto finished = qScopeGuard([this] { running_ = nullptr; });
    guide_.runTour(tour, host);
}

} // namespace brelvan::app
