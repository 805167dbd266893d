/*
 * Tests TableMenus, which builds the bar's five menus, places each item by a position number and
 * wraps every handler in a guard given at construction. The fixture's guard logs each call in
 * `guarded` and runs the handler only while `refuse` is false. Tests can then see both that the
 * guard ran and whether it let the command through.
 */
#include "app/services/table_menus.h"

#include "app/services/menu_icons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// Flattens a menu into its captions, with "-" for each separator, so the order can be compared as
// one list.
QStringList captions(const QMenu* menu) {
    QStringList result;
    for (const QAction* action : menu->actions()) {
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return result;
}

class TableMenusTest : public ::testing::Test {
protected:
    QMenuBar bar;
    QStringList guarded;
    bool refuse = false;
    // The guard takes the registered handler and returns a wrapper around it; tests set `refuse`
    // to make the wrapper withhold the call.
    TableMenus menus{bar, [this](TableMenus::Handler handler) -> TableMenus::Handler {
                         return [this, handler] {
                             guarded << QStringLiteral("guard");
                             if (!refuse) {
                                 handler();
                             }
                         };
                     }};
};

TEST_F(TableMenusTest, TheBarHoldsTheFiveMenusInOrder) {
    QStringList titles;
    for (const QAction* action : bar.actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Options", "Too&ls", "&Training", "&Help"}));
}

// Positions 10, 15, 20 and 30 decide the order, not the order of the calls. The submenu at 10
// comes first though it was added second, and "Between" at 15 lands before the separator at 20.
TEST_F(TableMenusTest, ItemsTakeTheirPlacesWhateverTheOrderOfRegistration) {
    menus.addCommand(menus.tools(), 30, "Third", {}, TableMenus::NoIcon, {});
    QMenu* sub = menus.addSubmenu(menus.tools(), 10, "First", TableMenus::NoIcon);
    menus.addSeparator(menus.tools(), 20);
    menus.addCommand(menus.tools(), 15, "Between", {}, TableMenus::NoIcon, {});
    menus.addCommand(sub, 20, "b", {}, TableMenus::NoIcon, {});
    menus.addCommand(sub, 10, "a", {}, TableMenus::NoIcon, {});
    EXPECT_EQ(captions(menus.tools()), (QStringList{"First", "Between", "-", "Third"}));
    EXPECT_EQ(captions(sub), (QStringList{"a", "b"}));
}

TEST_F(TableMenusTest, EveryHandlerRunsThroughTheGuard) {
    int runs = 0;
    QAction* command =
        menus.addCommand(menus.file(), 10, "Go", QKeySequence("Ctrl+G"), 0, [&runs] { ++runs; });
    EXPECT_EQ(command->shortcut(), QKeySequence("Ctrl+G"));
    command->trigger();
    EXPECT_EQ(runs, 1);
    refuse = true;
    command->trigger();
    EXPECT_EQ(runs, 1) << "the guard refused";
    EXPECT_EQ(guarded.size(), 2);

    // A command registered with an empty handler never reaches the guard, so triggering it leaves
    // `guarded` at two.
    QAction* nothingYet = menus.addCommand(menus.file(), 20, "Later", {}, 0, {});
    nothingYet->trigger();
    EXPECT_EQ(guarded.size(), 2) << "a command without a handler does nothing";
}

// Icon 8 is recorded at registration but appears on the action only after showIcons; an item with
// NoIcon stays without one.
TEST_F(TableMenusTest, IconsShowOnceAskedFor) {
    QAction* command = menus.addCommand(menus.help(), 10, "With", {}, 8, {});
    QAction* plain = menus.addCommand(menus.help(), 20, "Without", {}, TableMenus::NoIcon, {});
    EXPECT_TRUE(command->icon().isNull());
    menus.showIcons();
    EXPECT_EQ(command->icon().pixmap(16).toImage(), menuIcon(8).pixmap(16).toImage());
    EXPECT_TRUE(plain->icon().isNull());
}

} // namespace
} // namespace brelvan::app
