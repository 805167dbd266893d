#pragma once

#include "core/settings/load_settings.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include "app/services/user_prompts.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;

namespace brelvan::app {

class CardLibrary;
class FeltWidget;
class Guide;
class TableSession;
class ScreenSettings;
class TableMenus;

// The table window: start-up, the menu bar and an orderly close.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        settings::ProgramFolder folder;
        UserPrompts& prompts;
        ScreenSettings& screen;
        std::function<void()> closeSplash;
    };

    explicit MainWindow(Services services);
    ~MainWindow() override;

    // Runs the start-up steps. False when the program cannot run here and must end.
    bool startUp();

    // Raises the one-time notices; run once the window shows.
    void showStartupNotices();
    // Reads every setting again and loads the files they name.
    void reloadSettings();

    void centerMainWindow();

    // Closes the program without questions: the guide's component is gone.
    void shutDownForLostGuide();

    settings::Settings& rules() { return rules_; }
    settings::SettingsStores& stores() { return stores_; }
    Guide& guide() { return *guide_; }
    FeltWidget* felt() const { return felt_; }
    TableSession& table() { return *table_; }
    CardLibrary& cards() { return *cards_; }
    bool highColor() const { return highColor_; }
    bool shuttingDown() const { return shuttingDown_; }
    QChar decimalSeparator() const { return decimalSeparator_; }
    QString currencySymbol() const { return currencySymbol_; }

    // The File and Help menus' items, in their order.
    QAction* mnuFileItem(int index) const;
    QAction* mnuHelpItem(int index) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class LoadHooks;

    void createMenus();
    void setMenuIcons();
    void readLocaleFormats();
    bool refuseToRun(const QString& text, UserPrompts::Icon icon = UserPrompts::Icon::Warning);
    bool tableFitsScreen();
    // The size the player last gave the window, within the screen; the table's own size when
    // none was kept.
    void restoreTableSize();
    void saveTableSize();
    bool loadGuideCharacter();
    bool closeTable();
    void terminate();

    // Wraps a menu command: nothing happens while the program waits for the guide.
    std::function<void()> command(std::function<void()> action);
    void showAbout();

    Services services_;
    settings::SettingsStores stores_;
    settings::Settings rules_;
    std::unique_ptr<Guide> guide_;
    FeltWidget* felt_;
    std::unique_ptr<CardLibrary> cards_;
    std::unique_ptr<TableSession> table_;
    QChar decimalSeparator_ = QLatin1Char('.');
    QString currencySymbol_ = QStringLiteral("$");
    bool highColor_ = true;
    bool shuttingDown_ = false;
    bool terminated_ = false;
    // A resize is kept once the window has stopped changing size for a moment.
    QTimer sizeSaveTimer_;
    bool sizeRestored_ = false;
    // The size as restored or last kept: showing the window is no reason to write it.
    QSize keptSize_;
    bool keptMaximised_ = false;

    std::unique_ptr<TableMenus> menus_;
};

} // namespace brelvan::app
