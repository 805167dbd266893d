/*
 * Puts Counting Systems and Flash Cards under a Card Counting submenu of the Training menu, and
 * opens their windows modally through the user prompts. Each window is built from the shared
 * MenuServices. Its signals are wired to the guide, the felt's status window and the table
 * session, so what changes in the window reaches the main screen. The menu commands copy the
 * services into their lambdas.
 */
#include "app/counting/counting_menu.h"

#include "app/counting/card_counting_dialog.h"
#include "app/counting/flash_cards_dialog.h"
#include "app/guide/guide.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/status_window.h"
#include "app/services/user_prompts.h"
#include "app/table/table_session.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_stores.h"

#include "app/services/table_menus.h"
#include "core/settings/settings.h"

namespace brelvan::app {

namespace {

void openCountingSystems(const MenuServices& services) {
    // The unique_ptr lives until exec returns, so the window is destroyed once it closes.
    services.prompts.exec(*makeCountingSystemsWindow(services));
}

void openFlashCards(const MenuServices& services) {
    // Flash cards need Counting Mode; without it only a prompt is shown.
    if (!services.rules.selections.countingMode) {
        services.inform(QStringLiteral("Please Select a Counting System."));
        return;
    }
    TableSession& table = services.table;
    FlashCardsDialog dialog(FlashCardsDialog::Parts{services.rules, table.count(), services.cards,
                                                    services.guide, helpFrom(services.guide)},
                            services.window);
    // The dialog lives only in this scope, so the connection ends with it. The table reloads its
    // count after the dialog has put the running count back.
    QObject::connect(&dialog, &FlashCardsDialog::tableCountRestored,
                     [&table] { table.refreshCount(); });
    services.prompts.exec(dialog);
}

} // namespace

std::unique_ptr<CardCountingDialog> makeCountingSystemsWindow(const MenuServices& services) {
    TableSession& table = services.table;
    Guide& guide = services.guide;
    FeltWidget& felt = services.felt;
    auto window = std::make_unique<CardCountingDialog>(
        CardCountingDialog::Parts{services.prompts, services.rules, table.count(),
                                  services.stores.main, services.folder.data(), guide,
                                  helpFrom(guide)},
        services.window);
    // These lambdas hold references to objects owned outside the window, taken from services.
    QObject::connect(window.get(), &CardCountingDialog::messageWanted,
                     [&guide](const QString& text) { guide.showMessage(text); });
    QObject::connect(window.get(), &CardCountingDialog::trainingLineChanged,
                     [&felt](const QString& text) { felt.status()->setTrainingMode(text); });
    QObject::connect(window.get(), &CardCountingDialog::countChanged,
                     [&table] { table.refreshCount(); });
    return window;
}

void addCountingCommands(TableMenus& menus, const MenuServices& services) {
    QMenu* counting = menus.addSubmenu(menus.training(), 40, QStringLiteral("&Card Counting"), 11);
    menus.addCommand(counting, 10, QStringLiteral("Counting &Systems"), {}, 0,
                     [services] { openCountingSystems(services); });
    menus.addCommand(counting, 20, QStringLiteral("&Flash Cards"), {}, 11,
                     [services] { openFlashCards(services); });
}

} // namespace brelvan::app
