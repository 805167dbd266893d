#include "app/settings/settings_menu.h"

#include "app/presentation/felt_widget.h"
#include "app/settings/data_file_chooser.h"
#include "app/settings/house_rules_window.h"
#include "app/shell/table_menus.h"
#include "app/shell/user_prompts.h"
#include "app/table/table_session.h"

namespace brelvan::app {

namespace {

void openHouseRules(const MenuServices& services) {
    HouseRulesWindow window(
        HouseRulesWindow::Parts{
            services.rules, services.stores, services.folder, services.guide,
            [services](bool open) {
                return DataFileChooser::choose(
                    services.prompts, services.window,
                    open ? DataFileChooser::Mode::Open : DataFileChooser::Mode::Save,
                    open ? QStringLiteral("Open House Rules") : QStringLiteral("Save House Rules"),
                    services.folder.data(), QStringLiteral("*.HRL"));
            },
            [services] {
                services.felt.showSideBetAreas(services.rules.Sidebet);
                services.table.engine().sideBetRuleChanged();
            }},
        services.window);
    services.prompts.exec(window);
}

} // namespace

// Game options and play sets have not landed: their items open nothing yet.
void addSettingsCommands(TableMenus& menus, const MenuServices& services) {
    QMenu* options = menus.options();
    menus.addCommand(options, 10, QStringLiteral("&House Rules"), {}, 14,
                     [services] { openHouseRules(services); });
    menus.addCommand(options, 20, QStringLiteral("&Game Options"), {}, 3, {});
    menus.addCommand(options, 30, QStringLiteral("&Play Sets"), {}, 13, {});
}

} // namespace brelvan::app
