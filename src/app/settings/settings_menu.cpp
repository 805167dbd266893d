#include "app/settings/settings_menu.h"

#include "app/cards/card_library.h"
#include "app/guide/guide.h"
#include "app/presentation/felt_widget.h"
#include "app/settings/data_file_chooser.h"
#include "app/settings/game_options_dialog.h"
#include "app/settings/house_rules_window.h"
#include "app/settings/play_sets_dialog.h"
#include "app/shell/table_menus.h"
#include "app/shell/user_prompts.h"
#include "app/table/table_session.h"
#include "core/presentation/felt_texts.h"
#include "core/settings/program_folder.h"
#include "core/sound/volume_word.h"

#include <QApplication>

namespace brelvan::app {

namespace {

// Asks for a file of one kind of the Data folder, to open or to save, titled "Open ..." or
// "Save ..."; empty when the player cancels.
std::function<std::filesystem::path(bool)>
fileChooser(const MenuServices& services, const QString& kind, const QString& pattern) {
    return [services, kind, pattern](bool open) {
        return DataFileChooser::choose(
            services.prompts, services.window,
            open ? DataFileChooser::Mode::Open : DataFileChooser::Mode::Save,
            (open ? QStringLiteral("Open ") : QStringLiteral("Save ")) + kind,
            services.folder.data(), pattern);
    };
}

// The decks of the shoe the table deals from; 0 before the first game.
int decksDealt(const MenuServices& services) {
    const Shoe* shoe = services.table.engine().shoe();
    return shoe ? shoe->NumDecks() : 0;
}

void openHouseRules(const MenuServices& services) {
    HouseRulesWindow window(
        HouseRulesWindow::Parts{
            services.rules, services.stores, services.folder, services.guide,
            fileChooser(services, QStringLiteral("House Rules"), QStringLiteral("*.HRL")),
            [services] {
                services.felt.showSideBetAreas(services.rules.houseRules.sideBet);
                services.felt.showDealerRule(
                    QString::fromUtf8(presentation::dealerRuleText(services.rules)));
                services.table.engine().sideBetRuleChanged();
            },
            services.table.engine().handInPlay()},
        services.window);
    services.prompts.exec(window);
}

void openGameOptions(const MenuServices& services) {
    SoundSystem& sound = services.table.sound();
    GameOptionsDialog::Live live{[services](int back) { services.cards.SetCurrentBack(back); },
                                 [&sound](bool on) {
                                     if (on) {
                                         sound.music().StartMusic();
                                     } else {
                                         sound.music().StopMusic();
                                     }
                                 },
                                 [&sound] { return sound.effectsLevel(); },
                                 [&sound](int level) { sound.setEffectsLevel(level); },
                                 [&sound] { return sound.musicLevel(); },
                                 [&sound, services](int level) {
                                     sound.setMusicLevel(level);
                                     services.rules.options.musicVolume =
                                         sound::wordFromLevel(level);
                                 },
                                 [services] {
                                     // Over the options window, which is the modal one now.
                                     QWidget* over = QApplication::activeModalWidget();
                                     services.guide.selectCharacter(over ? over : services.window);
                                 }};
    GameOptionsDialog window(
        GameOptionsDialog::Parts{
            services.rules, services.stores, services.folder, services.prompts, services.guide,
            services.cards, std::move(live),
            fileChooser(services, QStringLiteral("Game Options"), QStringLiteral("*.OPT")),
            decksDealt(services)},
        services.window);
    services.prompts.exec(window);
}

void openPlaySets(const MenuServices& services) {
    PlaySetsDialog window(
        PlaySetsDialog::Parts{
            services.rules, services.stores, services.folder, services.prompts, services.guide,
            fileChooser(services, QStringLiteral("Play Set"), QStringLiteral("*.SET")),
            services.reloadSettings, [services] { services.table.engine().newGame(); }},
        services.window);
    services.prompts.exec(window);
}

} // namespace

void addSettingsCommands(TableMenus& menus, const MenuServices& services) {
    QMenu* options = menus.options();
    menus.addCommand(options, 10, QStringLiteral("&House Rules"), {}, 14,
                     [services] { openHouseRules(services); });
    menus.addCommand(options, 20, QStringLiteral("&Game Options"), {}, 3,
                     [services] { openGameOptions(services); });
    menus.addCommand(options, 30, QStringLiteral("&Play Sets"), {}, 13,
                     [services] { openPlaySets(services); });
}

} // namespace brelvan::app
