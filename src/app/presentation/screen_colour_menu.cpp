/*
 * Adds the Screen Colors submenu with one command per felt colour target and a Restore Defaults
 * command. Each target command runs the colour picker, saves the accepted colour under that
 * target's key and applies it to the felt. Restore writes the default to all three keys and
 * applies it to every target.
 */
#include "app/presentation/screen_colour_menu.h"

#include "app/presentation/color_picker_dialog.h"
#include "app/presentation/felt_widget.h"
#include "app/services/table_menus.h"
#include "app/services/user_prompts.h"
#include "core/settings/settings_stores.h"
#include "core/settings/stored_names.h"

#include <array>

#include <QDialog>

namespace brelvan::app {

namespace {

// In blue * 65536 + green * 256 + red form, 65535 is 255 * 256 + 255: red and green 255, blue 0.
constexpr int DefaultScreenColor = 65535;
// By the felt's colour target: 0 the status window, 1 the bet, 2 the hand total.
constexpr std::array<const char*, 3> ScreenColorKeys = {
    settings::keys::ColorStatus, settings::keys::ColorBet, settings::keys::ColorHandCount};

void chooseScreenColor(const MenuServices& services, int target) {
    ColorPickerDialog picker(services.window);
    // Closed without a choice (its close button, Escape), the picker changes nothing.
    if (services.prompts.exec(picker) != QDialog::Accepted) {
        return;
    }
    const std::int32_t colour = picker.color();
    // The colour is saved first, then applied to the felt.
    services.stores.main.saveSetting(settings::sections::Options,
                                     ScreenColorKeys[static_cast<std::size_t>(target)], colour);
    services.felt.setScreenColor(colour, target);
}

void restoreScreenColors(const MenuServices& services) {
    // All three keys are written in one call before each target is repainted.
    services.stores.main.saveSettings(settings::sections::Options,
                                      {{settings::keys::ColorHandCount, DefaultScreenColor},
                                       {settings::keys::ColorBet, DefaultScreenColor},
                                       {settings::keys::ColorStatus, DefaultScreenColor}});
    for (int target = 0; target < 3; ++target) {
        services.felt.setScreenColor(DefaultScreenColor, target);
    }
}

} // namespace

void addScreenColourCommands(TableMenus& menus, const MenuServices& services) {
    QMenu* colours = menus.addSubmenu(menus.tools(), 20, QStringLiteral("&Screen Colors..."), 12);
    const QString captions[] = {QStringLiteral("&Status Window"), QStringLiteral("&Current Bet"),
                                QStringLiteral("&Hand Count")};
    for (int target = 0; target < 3; ++target) {
        // The lambda copies `services` and `target`, so each command keeps its own target after
        // this loop ends.
        menus.addCommand(colours, 10 * (target + 1), captions[target], {}, 0,
                         [services, target] { chooseScreenColor(services, target); });
    }
    menus.addSeparator(colours, 40);
    menus.addCommand(colours, 50, QStringLiteral("&Restore Defaults"), {}, TableMenus::NoIcon,
                     [services] { restoreScreenColors(services); });
}

} // namespace brelvan::app
