#pragma once

#include "core/help/book_search.h"
#include "core/help/help_book.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace brelvan::app {

// The help book's window: the page on the right; on the left the contents as a tree, the
// index with its filter box and a full-text search. Every part works from the keyboard.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(help::HelpBook book, QWidget* parent = nullptr);

    // Shows a place in the book: "page.html" or "page.html#anchor".
    void showTarget(const QString& target);
    // The place shown: the page, with its anchor when it was opened at one.
    QString currentTarget() const;

    QTextBrowser* browser() const { return browser_; }
    QTabWidget* tabs() const { return tabs_; }
    QTreeWidget* contentsTree() const { return contents_; }
    QLineEdit* indexFilter() const { return indexFilter_; }
    QListWidget* indexList() const { return indexList_; }
    QLineEdit* searchBox() const { return searchBox_; }
    QListWidget* searchResults() const { return searchResults_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContentsTab();
    QWidget* buildIndexTab();
    QWidget* buildSearchTab();
    QWidget* buildPagePane();
    void focusTab(int tab);
    void filterIndex();
    void runSearch();
    void openSearchResult(const QListWidgetItem* item);
    void pageShown(const QUrl& source);

    help::HelpBook book_;
    help::SearchIndex search_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* indexFilter_;
    QListWidget* indexList_;
    QLineEdit* searchBox_;
    QListWidget* searchResults_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
};

// The book compiled into the program.
help::HelpBook shippedHelpBook();

} // namespace brelvan::app
