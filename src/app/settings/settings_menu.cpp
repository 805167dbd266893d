/*
 * Builds the Options menu's three commands; each one opens a modal settings window that is wired
 * to the table while it is open. Each open function builds a SettingsFile for its kind of file
 * through settingsFile. It hands that file and the shared services to the window, connects the
 * window's signals to the felt, sound, card library or engine, and runs the window through the
 * prompts' exec. Every lambda captures its own copy of the MenuServices value, so it keeps the
 * references that value carries.
 */
#include "app/settings/settings_menu.h"

#include "app/cards/card_library.h"
#include "app/guide/guide.h"
#include "app/presentation/felt_widget.h"
#include "app/services/table_menus.h"
#include "app/services/user_prompts.h"
#include "app/settings/game_options_dialog.h"
#include "app/settings/house_rules_window.h"
#include "app/settings/play_sets_dialog.h"
#include "app/table/table_session.h"
#include "core/presentation/felt_texts.h"
#include "core/settings/file_ops.h"
#include "core/settings/house_rules.h"
#include "core/settings/program_folder.h"
#include "core/settings/stored_names.h"
#include "core/sound/volume_word.h"

#include <QApplication>

namespace brelvan::app {

namespace {

// Game options and play sets use the default storedDataPath to name their file in the main
// settings, while house rules pass storedHouseRules instead.
SettingsFile settingsFile(const MenuServices& services, const QString& kind, const QString& pattern,
                          const char* optionsKey,
                          SettingsFile::StoredName storedName = settings::storedDataPath) {
    return {services.prompts, services.window, services.folder.data(), kind, pattern,
            optionsKey,       storedName};
}

// The decks of the shoe the table deals from; 0 before the first game.
int decksDealt(const MenuServices& services) {
    const Shoe* shoe = services.table.engine().shoe();
    return shoe ? shoe->numDecks() : 0;
}

void openHouseRules(const MenuServices& services) {
    HouseRulesWindow window(
        HouseRulesWindow::Parts{services.rules, services.stores, services.folder, services.guide,
                                settingsFile(services, QStringLiteral("House Rules"),
                                             QStringLiteral("*.HRL"), settings::keys::HouseRules,
                                             settings::storedHouseRules),
                                services.table.engine().handInPlay()},
        services.window);
    // When the window applies its rules, the felt's side-bet areas and dealer-rule text are
    // redrawn from services.rules, and the engine is told that the side-bet rule changed.
    QObject::connect(&window, &HouseRulesWindow::rulesApplied, [services] {
        services.felt.showSideBetAreas(services.rules.houseRules.sideBet);
        services.felt.showDealerRule(
            QString::fromUtf8(presentation::dealerRuleText(services.rules)));
        services.table.engine().sideBetRuleChanged();
    });
    services.prompts.exec(window);
}

// The card back, the music and the volumes follow the window while it is open.
void followGameOptions(GameOptionsDialog& window, const MenuServices& services) {
    // The lambdas hold sound by reference; the connections end with the window, which lives only
    // inside openGameOptions.
    SoundSystem& sound = services.table.sound();
    QObject::connect(&window, &GameOptionsDialog::cardBackChanged,
                     [services](int back) { services.cards.setCurrentBack(back); });
    QObject::connect(&window, &GameOptionsDialog::musicToggled, [&sound](bool on) {
        if (on) {
            sound.music().startMusic();
        } else {
            sound.music().stopMusic();
        }
    });
    QObject::connect(&window, &GameOptionsDialog::effectsLevelChanged,
                     [&sound](int level) { sound.setEffectsLevel(level); });
    QObject::connect(&window, &GameOptionsDialog::musicLevelChanged, [&sound, services](int level) {
        // The level is applied to the sound system at once and is also stored in the options as a
        // volume word, so rules.options carry the same volume the player hears.
        sound.setMusicLevel(level);
        services.rules.options.musicVolume = sound::wordFromLevel(level);
    });
    QObject::connect(&window, &GameOptionsDialog::characterChooserWanted, [services] {
        // Over the options window, which is the modal one now.
        QWidget* over = QApplication::activeModalWidget();
        services.guide.selectCharacter(over ? over : services.window);
    });
}

void openGameOptions(const MenuServices& services) {
    // The dialog starts from the sound system's current effects and music levels, and from the
    // number of decks in the shoe being dealt.
    const SoundSystem& sound = services.table.sound();
    GameOptionsDialog window(
        GameOptionsDialog::Parts{services.rules, services.stores, services.folder, services.prompts,
                                 services.guide, services.cards, sound.effectsLevel(),
                                 sound.musicLevel(),
                                 settingsFile(services, QStringLiteral("Game Options"),
                                              QStringLiteral("*.OPT"), settings::keys::GameOptions),
                                 decksDealt(services)},
        services.window);
    followGameOptions(window, services);
    services.prompts.exec(window);
}

void openPlaySets(const MenuServices& services) {
    PlaySetsDialog window(
        PlaySetsDialog::Parts{services.rules, services.stores, services.folder, services.prompts,
                              services.guide,
                              settingsFile(services, QStringLiteral("Play Set"),
                                           QStringLiteral("*.SET"), settings::keys::PlaySet)},
        services.window);
    // Applying a play set runs the main window's reload of all settings, and asking for a new game
    // starts one on the engine straight away.
    QObject::connect(&window, &PlaySetsDialog::playSetApplied, services.reloadSettings);
    QObject::connect(&window, &PlaySetsDialog::newGameWanted,
                     [services] { services.table.engine().newGame(); });
    services.prompts.exec(window);
}

} // namespace

void addSettingsCommands(TableMenus& menus, const MenuServices& services) {
    // The main window built TableMenus with a wrapper, so these actions run through
    // MainWindow::command and are skipped while the guide is busy.
    QMenu* options = menus.options();
    menus.addCommand(options, 10, QStringLiteral("&House Rules"), {}, 14,
                     [services] { openHouseRules(services); });
    menus.addCommand(options, 20, QStringLiteral("&Game Options"), {}, 3,
                     [services] { openGameOptions(services); });
    menus.addCommand(options, 30, QStringLiteral("&Play Sets"), {}, 13,
                     [services] { openPlaySets(services); });
}

} // namespace brelvan::app
