#pragma once

#include <QChar>
#include <QHash>
#include <QKeySequence>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace brelvan::settings {
struct Settings;
struct SettingsStores;
class ProgramFolder;
} // namespace brelvan::settings

namespace brelvan::app {

class CardLibrary;
class FeltWidget;
class Guide;
class TableSession;
class UserPrompts;

// What the subsystems' menu commands work with: the table window and what it holds.
struct MenuServices {
    settings::Settings& rules;
    settings::SettingsStores& stores;
    UserPrompts& prompts;
    FeltWidget& felt;
    QWidget* window;
    const settings::ProgramFolder& folder;
    TableSession& table;
    Guide& guide;
    CardLibrary& cards;
    // The user's decimal separator, for number boxes, as the locale is read at start-up.
    const QChar& decimalSeparator;
    // Reads every setting again and loads the files they name.
    std::function<void()> reloadSettings;

    // A message box over the table, titled as the program's messages are.
    void inform(const QString& text) const;
};

// The table window's menu bar. Each subsystem adds its own commands from its own folder; every
// command, submenu and separator takes its place in its menu by number, so the menus read in
// the same order whichever subsystem registers first. The places in use, by tens:
//   File      10 New Game, 20 Bank & Players, 90 Exit
//   Options   10 House Rules, 20 Game Options, 30 Play Sets
//   Tools     10 Play Stake Calculator, 20 Screen Colors
//   Training  10 Character Tours, 20 Basic Strategies, 30 Strategy Drills, 40 Card Counting,
//             50 Error Logging
//   Help      10 Contents, 20 About
class TableMenus {
public:
    using Handler = std::function<void()>;
    // Wraps every handler: the table decides whether a command may start now.
    using Guard = std::function<Handler(Handler)>;
    static constexpr int NoIcon = -1;

    TableMenus(QMenuBar& bar, Guard guard);

    QMenu* file() const { return menus_[0]; }
    QMenu* options() const { return menus_[1]; }
    QMenu* tools() const { return menus_[2]; }
    QMenu* training() const { return menus_[3]; }
    QMenu* help() const { return menus_[4]; }

    // A command without a handler shows in its menu and does nothing yet. The icon is a menu
    // icon's number, shown once the table is set up (showIcons).
    QAction* addCommand(QMenu* menu, int position, const QString& caption,
                        const QKeySequence& shortcut, int icon, Handler handler);
    QMenu* addSubmenu(QMenu* menu, int position, const QString& caption, int icon);
    QAction* addSeparator(QMenu* menu, int position);

    void showIcons();

private:
    void place(QMenu* menu, int position, QAction* action, int icon);

    Guard guard_;
    std::array<QMenu*, 5> menus_{};
    QHash<const QAction*, int> positions_;
    std::vector<std::pair<QAction*, int>> icons_;
};

} // namespace brelvan::app
