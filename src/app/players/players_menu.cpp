#include "app/players/players_menu.h"

#include "app/guide/guide.h"
#include "app/players/bank_window.h"
#include "app/players/engine_bank_table.h"
#include "app/players/stake_calculator_dialog.h"
#include "app/services/table_menus.h"
#include "app/services/user_prompts.h"
#include "app/table/table_session.h"

namespace brelvan::app {

namespace {

// Closing the bank window may start a new game, within the same command.
void openBank(const MenuServices& services) {
    EngineBankTable table(services.table.engine());
    Guide& guide = services.guide;
    BankWindow bank({services.stores, services.folder, services.rules, services.prompts, table,
                     guide, helpFrom(guide)},
                    services.window);
    services.prompts.exec(bank);
    if (bank.startsNewGame()) {
        services.table.engine().newGame();
    }
}

void openStakeCalculator(const MenuServices& services) {
    Guide& guide = services.guide;
    StakeCalculatorDialog calculator(services.prompts, guide, helpFrom(guide),
                                     services.decimalSeparator, services.window);
    services.prompts.exec(calculator);
}

} // namespace

void addPlayersCommands(TableMenus& menus, const MenuServices& services) {
    menus.addCommand(menus.file(), 20, QStringLiteral("B&ank && Players"), QKeySequence("Ctrl+A"),
                     1, [services] { openBank(services); });
    menus.addCommand(menus.tools(), 10, QStringLiteral("&Play Stake Calculator..."), {}, 7,
                     [services] { openStakeCalculator(services); });
}

} // namespace brelvan::app
