/*
 * Builds and runs the table window, which owns the felt, the card library, the guide, the table
 * session and the menus. startUp must follow construction: it reads the locale and settings,
 * prepares the deck, checks the screen, loads the guide character and restores size and position,
 * and it calls refuseToRun when something is missing. Menu actions pass through command, which
 * drops them while the guide is busy. Closing waits for the engine to be idle, asks it to close
 * the table, and then runs terminate once.
 */
#include "app/shell/main_window.h"

#include "app/cards/card_library.h"
#include "app/counting/counting_menu.h"
#include "app/guide/guide.h"
#include "app/guide/tour_menu.h"
#include "app/help/help_key.h"
#include "app/players/players_menu.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/screen_colour_menu.h"
#include "app/presentation/status_window.h"
#include "app/services/program_title.h"
#include "app/services/table_menus.h"
#include "app/services/user_prompts.h"
#include "app/services/window_flags.h"
#include "app/settings/settings_menu.h"
#include "app/shell/about_dialog.h"
#include "app/shell/screen_settings.h"
#include "app/shell/table_keyboard_keeper.h"
#include "app/shell/tour_windows.h"
#include "app/table/table_session.h"
#include "app/training/training_menu.h"
#include "core/counting/counting_system.h"
#include "core/presentation/felt_texts.h"
#include "core/settings/data_migration.h"
#include "core/settings/stored_names.h"
#include "core/settings/table_window_size.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/sound/volume_word.h"
#include "core/training/strategy_file.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <filesystem>

namespace brelvan::app {

namespace {

// The smallest screen, in device pixels, that tableFitsScreen accepts.
constexpr int MinimumScreenWidth = 800;
constexpr int MinimumScreenHeight = 600;
constexpr int SizeSaveDelay = 400; // milliseconds

} // namespace

// What loading the settings shows on the table.
class MainWindow::LoadHooks : public settings::LoadRulesHooks {
public:
    // reloadSettings builds a fresh LoadHooks on each call, so countingSystem_ lasts only for that
    // one load.
    LoadHooks(FeltWidget& felt, TableSession& table, settings::Settings& rules,
              const settings::IniFile& mainStore)
        : felt_(felt)
        , table_(table)
        , rules_(rules)
        , mainStore_(mainStore) {}

    void setScreenColor(std::int32_t colour, int target) override {
        felt_.setScreenColor(colour, target);
    }
    void setMusicVolume(std::int32_t volume) override {
        // The stored music volume is a word value; levelFromWord turns it into the sound system's
        // level, which is the reverse of the wordFromLevel the options window uses.
        table_.sound().setMusicLevel(sound::levelFromWord(volume));
    }
    void updateTrainingMode(const std::string& label) override {
        felt_.status()->setTrainingMode(QString::fromStdString(label));
    }
    void showSideBetAreas(SideBetRule sidebet) override { felt_.showSideBetAreas(sidebet); }
    void showHouseRules(const settings::Settings& rules) override {
        felt_.showDealerRule(QString::fromUtf8(presentation::dealerRuleText(rules)));
    }
    void loadCountingSystem(const std::filesystem::path& file) override {
        // Reads the file into this object's countingSystem_, which useCountingSystem then applies
        // to the table's count.
        counting::loadCountingSystem(file, countingSystem_, rules_);
    }
    void loadStrategy(const std::filesystem::path& file) override {
        training::loadStrategy(file, table_.strategy());
    }
    void useCountingSystem() override {
        // The label returned by applying the system becomes the status window's training mode.
        updateTrainingMode(
            counting::useCountingSystem(countingSystem_, table_.count(), rules_, mainStore_));
    }

private:
    FeltWidget& felt_;
    TableSession& table_;
    settings::Settings& rules_;
    const settings::IniFile& mainStore_;
    // The system read at start-up, as the counting window would hold it.
    counting::CountingSystem countingSystem_;
};

MainWindow::MainWindow(Services services)
    : QMainWindow(nullptr, TableWindowFlags)
    , services_(std::move(services))
    , felt_(new FeltWidget(this))
    , cards_(std::make_unique<CardLibrary>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle);
    setCentralWidget(felt_);
    // The felt holds the keyboard focus and passes the table's keys on to the window. Keyboard
    // navigation of a menu hands the focus back to where it was; with nowhere to hand it, the
    // menu bar would keep it and take the table's letters for its access keys (H, O).
    felt_->setFocusPolicy(Qt::StrongFocus);
    felt_->setFocus();
    // The guide and the table session are made after the felt and the cards because they take
    // references to them, and the menus come after both because the menu services hold the session
    // and the guide.
    guide_ = std::make_unique<Guide>(services_.prompts, stores_.main, rules_, this);
    table_ = std::make_unique<TableSession>(TableSession::Parts{
        *felt_, *cards_, rules_, stores_, services_.folder, *guide_, services_.prompts, this});
    createMenus();
    new TableKeyboardKeeper(*this, *felt_);
    setHelpOwner(this, *guide_);
    installHelpKey(*this, help::HelpPage::Table);
    // The timer is single-shot and resizeEvent restarts it, so a burst of resizes ends in one
    // saveTableSize, run once resizing has been quiet for SizeSaveDelay milliseconds.
    sizeSaveTimer_.setSingleShot(true);
    sizeSaveTimer_.setInterval(SizeSaveDelay);
    connect(&sizeSaveTimer_, &QTimer::timeout, this, &MainWindow::saveTableSize);
}

MainWindow::~MainWindow() = default;

std::function<void()> MainWindow::command(std::function<void()> action) {
    // An empty action, or any action while the guide is busy, is ignored; otherwise the table
    // session runs it.
    return [this, action = std::move(action)] {
        if (!guide_->busy() && action) {
            table_->command(action);
        }
    };
}

void MainWindow::createMenus() {
    menus_ = std::make_unique<TableMenus>(
        *menuBar(), [this](TableMenus::Handler action) { return command(std::move(action)); });
    QMenu* file = menus_->file();
    menus_->addCommand(file, 10, QStringLiteral("&New Game"), QKeySequence("Ctrl+N"), 0,
                       [this] { table_->engine().newGame(); });
    menus_->addCommand(file, 90, QStringLiteral("E&xit"), QKeySequence("Ctrl+X"), 2,
                       [this] { close(); });
    menus_->addCommand(menus_->help(), 10, QStringLiteral("&Contents..."), {}, 8,
                       [] { openHelp(help::HelpPage::Contents); });
    menus_->addCommand(menus_->help(), 20, "&About " + ProgramTitle, {}, 10,
                       [this] { showAbout(); });

    // Every menu group gets the same services, including a callback to reloadSettings that the
    // play-sets window uses after applying a set.
    const MenuServices services{rules_,
                                stores_,
                                services_.prompts,
                                *felt_,
                                this,
                                services_.folder,
                                *table_,
                                *guide_,
                                *cards_,
                                decimalSeparator_,
                                [this] { reloadSettings(); }};
    addSettingsCommands(*menus_, services);
    addPlayersCommands(*menus_, services);
    addScreenColourCommands(*menus_, services);
    connectTourWindows(*new TourMenu(*menus_, *guide_, *this, this), services);
    addTrainingCommands(*menus_, services);
    addCountingCommands(*menus_, services);
}

void MainWindow::setMenuIcons() {
    menus_->showIcons();
}

QAction* MainWindow::mnuFileItem(int index) const {
    return menus_->file()->actions().at(index);
}

QAction* MainWindow::mnuHelpItem(int index) const {
    return menus_->help()->actions().at(index);
}

void MainWindow::readLocaleFormats() {
    const QLocale locale = QLocale::system();
    const QString separator = locale.decimalPoint();
    // An empty decimal point falls back to '.', and an empty currency symbol to '$', so both
    // always hold a usable value.
    decimalSeparator_ = separator.isEmpty() ? QLatin1Char('.') : separator.front();
    currencySymbol_ = locale.currencySymbol();
    if (currencySymbol_.isEmpty()) {
        currencySymbol_ = QStringLiteral("$");
    }
}

bool MainWindow::refuseToRun(const QString& text, UserPrompts::Icon icon) {
    // Closes the splash, shows the message over this window, runs terminate, and returns false so
    // startUp can return that value directly.
    if (services_.closeSplash) {
        services_.closeSplash();
    }
    services_.prompts.message(this, text, AttentionTitle, icon);
    terminate();
    return false;
}

void MainWindow::reloadSettings() {
    LoadHooks hooks(*felt_, *table_, rules_, stores_.main);
    // loadSettings pushes what it reads to the felt, the sound and the training mode through the
    // hooks; the deck back and the deal speed are then set from the newly loaded options.
    settings::loadSettings(rules_, stores_, services_.folder, hooks);
    cards_->setCurrentBack(rules_.options.deckBack);
    // The deal glides at the slower speeds and is instant at the fastest.
    cards_->setDealDuration(rules_.options.dealPause == 0 ? 0 : CardLibrary::DefaultDealDuration);
}

bool MainWindow::startUp() {
    try {
        readLocaleFormats();
        // Data files are moved before the main settings file is opened, so that init and
        // reloadSettings read them from their new place.
        settings::moveDataFiles(services_.folder);
        stores_.main.init(services_.folder.mainSettingsFile());
        reloadSettings();

        // The deck is prepared on the felt; if that fails, startUp ends through refuseToRun with
        // an error icon.
        if (!cards_->initializeDeck(felt_)) {
            return refuseToRun("Unable to Initialize QCard32.DLL\n" + ProgramTitle +
                                   " was not properly installed.",
                               UserPrompts::Icon::Error);
        }

        const ScreenSettings& screen = services_.screen;
        if (!tableFitsScreen()) {
            return refuseToRun("Sorry, " + ProgramTitle +
                               " requires a minimum 800 X 600 Screen Size with 256 Colors."
                               "The game is best enjoyed at 1024 X 768 with High Color.");
        }
        // The status and the felt are reset only after the screen check passes.
        table_->view().updateStatus(table::NoGameStatus);
        table_->engine().resetFelt();
        // When loadGuideCharacter fails it has already told the player and terminated, so false is
        // returned with no further message.
        if (!loadGuideCharacter()) {
            return false;
        }

        if (services_.closeSplash) {
            services_.closeSplash();
        }
        // A depth of 8 clears highColor_, and 16, 24 or 32 set it; any other depth apart from 4
        // leaves highColor_ as it was.
        const int depth = screen.colorDepth(this);
        if (depth == 4) {
            return refuseToRun("Sorry, " + ProgramTitle +
                               " requires a minimum of 256 Colors."
                               "The game is best enjoyed at 1024 X 768 with High Color.");
        }
        if (depth == 8) {
            highColor_ = false;
        } else if (depth == 16 || depth == 24 || depth == 32) {
            highColor_ = true;
        }
        // Restoring comes before centring, so the window is centred at its restored size;
        // restoreTableSize also sets sizeRestored_, which lets later resizes start the save timer.
        setMenuIcons();
        restoreTableSize();
        centerMainWindow();
        return true;
    } catch (const std::exception& error) {
        reportFault(fault_tag::TableWindowStart, error);
        return true;
    }
}

// The chosen character, or Merlin when it cannot be had; without Merlin the program ends (the
// player has been told why).
bool MainWindow::loadGuideCharacter() {
    guide_->setCloseSplash(services_.closeSplash);
    // The character stored in the settings is tried first; if that fails, it is unloaded before
    // character 1 is tried.
    if (guide_->loadWizard(rules_.selections.agent)) {
        return true;
    }
    guide_->unloadWizard();
    if (guide_->loadWizard(1)) {
        rules_.selections.agent = 1;
        // Character 1 is written back only when the main settings file already exists, so falling
        // back never creates that file.
        if (std::filesystem::exists(stores_.main.path())) {
            stores_.main.saveSetting(settings::sections::Options, settings::keys::AgentChar, 1);
        }
        return true;
    }
    // shuttingDown_ makes any later closeTable use Closing::Forced, so the player cannot cancel
    // it.
    shuttingDown_ = true;
    terminate();
    return false;
}

// The screen is judged in its own pixels, and by whether the table window fits it at the
// current scale: at 200 % a 1920 x 1080 screen offers 960 x 540 logical pixels, which hold
// the table (1274 x 912 device pixels) although they are fewer than 800 x 600.
bool MainWindow::tableFitsScreen() {
    const ScreenSettings& screen = services_.screen;
    const int width = screen.screenWidth(this);
    const int height = screen.screenHeight(this);
    const double scale = screen.scaleFactor(this);
    // adjustSize makes width() and height() report the window's own laid-out size for the fit
    // test.
    adjustSize();
    return width * scale >= MinimumScreenWidth && height * scale >= MinimumScreenHeight &&
           this->width() <= width && this->height() <= height;
}

void MainWindow::restoreTableSize() {
    const ScreenSettings& screen = services_.screen;
    adjustSize();
    const QSize table = size();
    // The table's natural size and the screen size are passed with the stored values; when nothing
    // comes back, keptSize_ stays at the natural size.
    const std::optional<settings::TableWindowSize> stored = settings::readTableWindowSize(
        stores_.main,
        {table.width(), table.height(), screen.screenWidth(this), screen.screenHeight(this)});
    keptSize_ = table;
    if (stored) {
        keptSize_ = QSize(stored->width, stored->height);
        keptMaximised_ = stored->maximised;
        resize(keptSize_);
        if (keptMaximised_) {
            // Maximising is added to the current window state rather than replacing it.
            setWindowState(windowState() | Qt::WindowMaximized);
        }
    }
    sizeRestored_ = true;
}

void MainWindow::saveTableSize() {
    const bool maximised = isMaximized();
    // Maximised, the window keeps the size it goes back to.
    const QSize normal = maximised && normalGeometry().isValid() ? normalGeometry().size() : size();
    // A resize that ends where it started, with the same maximised state, writes nothing.
    if (normal == keptSize_ && maximised == keptMaximised_) {
        return;
    }
    keptSize_ = normal;
    keptMaximised_ = maximised;
    settings::saveTableWindowSize(stores_.main, {normal.width(), normal.height(), maximised});
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resizes made before sizeRestored_ is set, or after terminate, do not start a save.
    if (sizeRestored_ && !terminated_) {
        sizeSaveTimer_.start();
    }
}

void MainWindow::centerMainWindow() {
    const ScreenSettings& screen = services_.screen;
    const int screenWidth = screen.screenWidth(this);
    const int screenHeight = screen.screenHeight(this);
    const QSize size = this->size();
    // For example, a 1024 x 768 screen and a 900 x 700 window give left 62 and top 34, measured
    // from the screen's top-left corner.
    int left = (screenWidth - size.width()) / 2;
    const int top = (screenHeight - size.height()) / 2;
    if (screenWidth >= 600 && screenWidth <= 900) {
        left += Guide::CharacterWidth / 2; // room for the guide beside the table
    }
    // The offsets are taken from the window's current screen, so on a second monitor the window is
    // centred there; with no screen, the origin is 0,0.
    const QPoint origin = this->screen() ? this->screen()->geometry().topLeft() : QPoint();
    move(origin + QPoint(left, top));
}

void MainWindow::showStartupNotices() {
    // Any exception from hasSoundCard counts as no sound card.
    const bool soundCard = [this] {
        try {
            return services_.screen.hasSoundCard();
        } catch (...) {
            return false;
        }
    }();
    if (!soundCard) {
        // Without a sound card, sounds and music are switched off in the in-memory options before
        // the notices are chosen.
        rules_.options.sounds = false;
        rules_.options.music = false;
    }
    // The colour notice appears only when its flag is on and the depth is exactly 8.
    if (rules_.notices.colors && services_.screen.colorDepth(this) == 8) {
        guide_->showNotice(
            "It appears your system is displaying only 256 Colors. \n" + ProgramTitle +
                " looks best at High Color or better. \n"
                "You won't see as much detail with only 256 Colors and you may experience some "
                "color flashing. ",
            2);
    }
    if (rules_.notices.noSoundCard && !soundCard) {
        guide_->showNotice("It appears your system has no Sound Card installed. \nThe " +
                               ProgramTitle +
                               " animated character actually Speaks if you have a Sound Card "
                               "installed. \nWithout a Sound Card you will not hear Game Sounds, "
                               "Music or Speech. ",
                           4);
    }
    if (rules_.notices.tours && !guide_->tourRunning()) {
        guide_->showNotice(
            QStringLiteral("To get you started, an animated, speaking character can take you on "
                           "a Tour of the Game.  Getting Started, Basic Strategy and Card "
                           "Counting Tours are available from the Training menu.  You can take "
                           "a Tour now or anytime in the future.  "),
            1);
    }
}

void MainWindow::showAbout() {
    AboutDialog about(services_.prompts, this);
    services_.prompts.exec(about);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    table_->keyPressed(*event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    table_->keyReleased(*event);
}

void MainWindow::shutDownForLostGuide() {
    // Forcing the shutdown means the engine closes the table without offering the player a chance
    // to cancel.
    shuttingDown_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The engine may be waiting between cards inside this very window: close once it is done.
    if (table_->busy()) {
        // The close is ignored for now and tried again through a queued call once the session is
        // idle, so this close event has returned before the next one begins.
        event->ignore();
        table_->whenIdle(
            [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
        return;
    }
    if (closeTable()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::closeTable() {
    using Closing = table::TableEngine::Closing;
    // If the engine declines to close, the window stays open and terminate is not run.
    if (!table_->engine().closeTable(shuttingDown_ ? Closing::Forced : Closing::MayCancel)) {
        return false;
    }
    terminate();
    return true;
}

void MainWindow::terminate() {
    // terminate can be reached from refuseToRun, loadGuideCharacter and closeTable; the flag makes
    // every call after the first do nothing.
    if (terminated_) {
        return;
    }
    terminated_ = true;
    // A save that is still pending is done now rather than lost.
    if (sizeSaveTimer_.isActive()) {
        sizeSaveTimer_.stop();
        saveTableSize();
    }
    if (services_.closeSplash) {
        services_.closeSplash();
    }
    // Any open dialogs that are children of this window are closed, and so is the help window.
    for (QWidget* window : findChildren<QDialog*>()) {
        window->close();
    }
    closeHelpWindow();
}

} // namespace brelvan::app
