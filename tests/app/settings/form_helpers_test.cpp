/*
 * Tests two form helpers: selectListItem picks a list item by its text as a click would, and
 * selectAllOnFocus selects the text of whichever line edit has the focus.
 */
#include "app/settings/form_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

TEST(FormHelpersTest, SelectListItemChoosesTheFirstMatchAsAClickWould) {
    QListWidget list;
    list.addItems({"Vegas Strip", "Single Deck", "single deck"});
    QString clicked;
    QObject::connect(&list, &QListWidget::itemClicked,
                     [&](QListWidgetItem* item) { clicked = item->text(); });
    // The match ignores case, takes the first of the two candidates and emits itemClicked. A name
    // not in the list leaves nothing current or selected.
    selectListItem(list, "SINGLE DECK");
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(clicked, "Single Deck");
    selectListItem(list, "Atlantic City");
    EXPECT_EQ(list.currentItem(), nullptr);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST(FormHelpersTest, SelectAllOnFocusSelectsTheFocusedBoxOnly) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* stake = new QLineEdit("100", &window);
    auto* empty = new QLineEdit(&window);
    layout->addWidget(stake);
    layout->addWidget(empty);
    window.show();
    // The window is shown and made active so that setFocus makes each box the focus widget that
    // selectAllOnFocus works on.
    QApplication::setActiveWindow(&window);

    stake->setFocus();
    selectAllOnFocus();
    EXPECT_EQ(stake->selectedText(), "100");
    empty->setFocus();
    selectAllOnFocus(); // nothing to select, and no harm
    EXPECT_FALSE(empty->hasSelectedText());
}

} // namespace
} // namespace brelvan::app
