#include "app/help/help_key.h"

#include "app/help/help_window.h"
#include "core/guide/guide_state.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

#include <algorithm>

namespace brelvan::app {

namespace {

struct HelpDesk {
    QPointer<QWidget> owner;
    const guide::GuideState* guide = nullptr;
    QPointer<HelpWindow> window;
};

HelpDesk& desk() {
    static HelpDesk theDesk;
    return theDesk;
}

// Moves the help window under `parent` (none: its owner), where it stays a window of its
// own, where it was and as shown as it was.
void rehome(HelpWindow& window, QWidget* parent) {
    if (!parent) {
        parent = desk().owner;
    }
    if (window.parentWidget() == parent) {
        return;
    }
    const QRect geometry = window.geometry();
    const bool shown = window.isVisible();
    window.setParent(parent, Qt::Window);
    window.setGeometry(geometry);
    if (shown) {
        window.show();
    }
}

void followModal(HelpWindow& window);

// A modal window blocks every window but its own: the help window opened over one goes with
// it while it is open, and as it closes, to the modal window under it or else to its owner.
class ModalWatch : public QObject {
public:
    ModalWatch(QWidget& modal, HelpWindow& window)
        : QObject(&modal)
        , window_(&window) {
        modal.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == parent()) {
            if (window_ && window_->parentWidget() == parent()) {
                const bool shown = !window_->isHidden();
                followModal(*window_);
                window_->setVisible(shown);
            }
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<HelpWindow> window_;
};

// By the time a modal window's Hide arrives, it is no longer the active modal window.
void followModal(HelpWindow& window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window.parentWidget()) {
        new ModalWatch(*modal, window);
    }
    rehome(window, modal);
}

// At the right of the table's screen, level with the table, so that as much of the table as
// the screen allows stays in view.
void placeBesideTable(HelpWindow& window) {
    const QWidget* table = desk().owner;
    if (!table || !table->screen()) {
        return;
    }
    const QRect screen = table->screen()->availableGeometry();
    window.resize(window.size().boundedTo(screen.size()));
    window.move(screen.right() + 1 - window.frameGeometry().width(),
                std::max(screen.top(), table->frameGeometry().top()));
}

} // namespace

void installHelpKey(QWidget& window, help::HelpPage page) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window, [page] {
        // The guide's state lives with the table: without the table there is no guide.
        const HelpDesk& help = desk();
        if (!help.owner || !help.guide->busy()) {
            openHelp(page);
        }
    });
}

void setHelpOwner(QWidget* table, const guide::GuideState& guide) {
    desk().owner = table;
    desk().guide = &guide;
}

void openHelp(help::HelpPage page) {
    HelpDesk& help = desk();
    if (!help.window) {
        help.window = new HelpWindow(shippedHelpBook(), help.owner);
        installHelpKey(*help.window, help::HelpPage::Help);
        placeBesideTable(*help.window);
    }
    HelpWindow& window = *help.window;
    followModal(window);
    window.showTarget(QString::fromLatin1(help::pageTarget(page).data(),
                                          qsizetype(help::pageTarget(page).size())));
    window.show();
    window.raise();
    window.activateWindow();
    // The page takes the keys first: arrows and Page Down read on at once.
    window.browser()->setFocus();
}

HelpWindow* helpWindow() {
    return desk().window;
}

void closeHelpWindow() {
    delete desk().window;
}

} // namespace brelvan::app
