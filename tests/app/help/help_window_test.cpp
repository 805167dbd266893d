/*
 * Drives the help window through its widgets and keys to check navigation, the contents tree, the
 * index, search and closing, and separately checks that the compiled-in book has no problems and
 * no broken links. The fixture builds a HelpWindow from shippedHelpBook(), shows it and waits
 * until it is the active window, so that QTest key clicks reach the focused widgets. Each test
 * then sends keys or mouse clicks and reads back currentTarget(), the window title, the browser
 * text, or the state of the tabs, tree and lists.
 */
#include "app/help/help_window.h"

#include "core/help/book_check.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest()
        : window(shippedHelpBook()) {
        window.show();
        window.activateWindow();
        // If activation fails this only records a failure, and the test goes on; key-driven checks
        // later in that test would then fail too.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Returns the first item whose column-0 text equals title, searching nested lines as well, or
    // nullptr when none does; tests use it to compare tree items by identity.
    QTreeWidgetItem* contentsLine(const QString& title) {
        const auto found =
            window.contentsTree()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    HelpWindow window;
};

// Checks the book without any window: no load problems, at least 19 pages, and one separate
// failure for each broken link with its source and target, so a single run lists all of them.
TEST(ShippedHelpBookTest, TheCompiledInBookIsWholeAndEveryLinkLeadsSomewhere) {
    const help::HelpBook book = shippedHelpBook();
    EXPECT_TRUE(book.problems.empty());
    // A floor rather than an exact count, so adding pages keeps this passing.
    EXPECT_GE(book.pages.size(), 19u);
    for (const help::BrokenLink& link : help::brokenLinks(book)) {
        ADD_FAILURE() << link.from << " points at " << link.target;
    }
}

TEST_F(HelpWindowTest, OpensAtTheWelcomePageWithTheContentsTabFirst) {
    EXPECT_EQ(window.windowTitle(), "Welcome to Brelvan - Brelvan Help");
    EXPECT_EQ(window.currentTarget(), "contents.html");
    EXPECT_TRUE(window.browser()->toPlainText().startsWith("Welcome to Brelvan"));
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_EQ(window.tabs()->tabText(1), "&Index");
}

// Visits every tree item depth-first, makes it current and presses Return, then expects the window
// to show exactly that item's UserRole target with some text; lines counts the visited items and
// must exceed 30.
TEST_F(HelpWindowTest, EveryContentsLineOpensItsPlaceAndTheTreeFollowsThePage) {
    int lines = 0;
    for (QTreeWidgetItemIterator it(window.contentsTree()); *it; ++it, ++lines) {
        const QString target = (*it)->data(0, Qt::UserRole).toString();
        window.contentsTree()->setCurrentItem(*it);
        QTest::keyClick(window.contentsTree(), Qt::Key_Return);
        EXPECT_EQ(window.currentTarget(), target);
        EXPECT_FALSE(window.browser()->toPlainText().isEmpty()) << target.toStdString();
    }
    EXPECT_GT(lines, 30);

    // This checks the reverse direction: showing a target selects the tree line whose target
    // matches it, here the anchored line titled Betting.
    window.showTarget("table.html#betting");
    ASSERT_NE(contentsLine("Betting"), nullptr);
    ASSERT_NE(window.contentsTree()->currentItem(), nullptr);
    EXPECT_EQ(window.contentsTree()->currentItem()->text(0).toStdString(), "Betting");
    // Compares item pointers, so the current item must be the very line that contentsLine finds,
    // not just one with the same text.
    EXPECT_EQ(window.contentsTree()->currentItem(), contentsLine("Betting"));
    // A place without a line of its own shows its page's line.
    window.showTarget("table.html#hit");
    EXPECT_EQ(window.contentsTree()->currentItem(), contentsLine("The table"));
}

// The history runs contents, table, counting. Alt+Left twice goes back to contents, Alt+Right
// returns to table, and Alt+Home jumps straight to contents.html.
TEST_F(HelpWindowTest, BackForwardAndHomeByTheirKeys) {
    window.showTarget("table.html");
    window.showTarget("counting.html");
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.currentTarget(), "table.html");
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.currentTarget(), "contents.html");
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window.currentTarget(), "table.html");
    QTest::keyClick(&window, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(window.currentTarget(), "contents.html");
}

TEST_F(HelpWindowTest, TheIndexNarrowsAsYouTypeAndEnterOpensTheChosenEntry) {
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(window.tabs()->currentIndex(), 1);
    EXPECT_TRUE(window.indexFilter()->hasFocus());
    QTest::keyClicks(window.indexFilter(), "surr");
    ASSERT_GE(window.indexList()->count(), 2);
    EXPECT_EQ(window.indexList()->item(0)->text(), "surrender");
    EXPECT_EQ(window.indexList()->item(1)->text(), "late surrender");
    // Down pressed in the filter moves the list's current row while focus stays in the filter, and
    // Return there opens that row's target.
    QTest::keyClick(window.indexFilter(), Qt::Key_Down);
    EXPECT_EQ(window.indexList()->currentRow(), 1);
    QTest::keyClick(window.indexFilter(), Qt::Key_Return);
    EXPECT_EQ(window.currentTarget(), "house_rules.html#surrender");
    EXPECT_EQ(window.windowTitle(), "House rules and your edge - Brelvan Help");

    // A filter that matches nothing empties the list, and Return then leaves the current target
    // unchanged.
    window.indexFilter()->clear();
    QTest::keyClicks(window.indexFilter(), "zzz");
    EXPECT_EQ(window.indexList()->count(), 0);
    QTest::keyClick(window.indexFilter(), Qt::Key_Return); // nothing to open: nothing happens
    EXPECT_EQ(window.currentTarget(), "house_rules.html#surrender");
}

// Alt+S focuses the search box, and Return runs the search and lists page titles. Down moves focus
// into the results, and Return there opens the page with the searched word true selected in the
// browser.
TEST_F(HelpWindowTest, SearchListsThePagesAndOpensOneMarkingTheWord) {
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(window.searchBox()->hasFocus());
    QTest::keyClicks(window.searchBox(), "true count");
    QTest::keyClick(window.searchBox(), Qt::Key_Return);
    ASSERT_GE(window.searchResults()->count(), 1);
    EXPECT_EQ(window.searchResults()->item(0)->text(), "Card counting");
    QTest::keyClick(window.searchBox(), Qt::Key_Down);
    EXPECT_TRUE(window.searchResults()->hasFocus());
    QTest::keyClick(window.searchResults(), Qt::Key_Return);
    EXPECT_EQ(window.currentTarget(), "counting.html");
    EXPECT_EQ(window.browser()->textCursor().selectedText(), "true");
}

// With the mouse alone, one click on an entry or a result opens it, as on a contents line.
TEST_F(HelpWindowTest, OneClickOpensAnIndexEntryOrASearchResult) {
    // The click lands at the centre of the item's visual rect on the viewport, so the Index tab is
    // made current and the item is scrolled into view first.
    QListWidget* index = window.indexList();
    window.tabs()->setCurrentIndex(1);
    QListWidgetItem* surrender = index->findItems("late surrender", Qt::MatchExactly).value(0);
    ASSERT_NE(surrender, nullptr);
    index->scrollToItem(surrender);
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                      index->visualItemRect(surrender).center());
    EXPECT_EQ(window.currentTarget(), "house_rules.html#surrender");

    window.tabs()->setCurrentIndex(2);
    window.searchBox()->setText("true count");
    QTest::keyClick(window.searchBox(), Qt::Key_Return);
    QListWidget* results = window.searchResults();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualItemRect(results->item(0)).center());
    EXPECT_EQ(window.currentTarget(), "counting.html");
}

// A query that no page matches yields one placeholder row with no item flags, so it cannot be
// selected or opened. Down then keeps focus in the search box.
TEST_F(HelpWindowTest, ASearchWithoutPagesSaysSoAndOffersNothingToOpen) {
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    window.searchBox()->setText("blackjack zebra");
    QTest::keyClick(window.searchBox(), Qt::Key_Return);
    ASSERT_EQ(window.searchResults()->count(), 1);
    EXPECT_EQ(window.searchResults()->item(0)->text(), "No page has all of these words.");
    EXPECT_EQ(window.searchResults()->item(0)->flags(), Qt::NoItemFlags);
    QTest::keyClick(window.searchBox(), Qt::Key_Down);
    EXPECT_TRUE(window.searchBox()->hasFocus());
}

// The Contents tab is already current, yet Alt+C must still move focus from the browser into the
// tree. processEvents lets queued focus changes run before the checks.
TEST_F(HelpWindowTest, ATabsAccessKeyTakesTheKeysIntoItEvenWhenItIsShown) {
    window.browser()->setFocus();
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_TRUE(window.contentsTree()->hasFocus());
}

// Escape hides the window, so isVisible turns false.
TEST_F(HelpWindowTest, EscClosesIt) {
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace brelvan::app
