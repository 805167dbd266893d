/*
 * Builds the help book's window from the HelpBook read out of the program's resources.
 * shippedHelpBook loads the files of the resource folder into a name-to-text map for
 * help::makeBook. The constructor assembles the three left tabs and the page pane, then opens the
 * contents page. Every way of choosing a place (a contents line, an index entry, a search result,
 * Home) ends in showTarget, which sets the browser's source. The browser's sourceChanged then
 * drives pageShown, which retitles the window and selects the matching contents line. Items carry
 * their place in TargetRole, and search results also keep their query in QueryRole.
 */
#include "app/help/help_window.h"

#include "app/services/program_title.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <vector>

namespace brelvan::app {

namespace {

// The same folder twice: as a resource path the files are read from, and as the URL prefix the
// browser loads pages through, which targetOf strips again.
const QString BookFolder = QStringLiteral(":/help/");
const QString BookUrl = QStringLiteral("qrc:/help/");
const QString HomePage = QStringLiteral("contents.html");
// Roles from Qt::UserRole up keep the place and the query apart from the item's own text role.
constexpr int TargetRole = Qt::UserRole;
constexpr int QueryRole = Qt::UserRole + 1;

QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The book's own name for a place: the URL without the folder it was loaded from.
QString targetOf(const QUrl& url) {
    QString target = url.toString();
    // Only a URL under the book's folder is shortened: e.g. qrc:/help/rules.html#split becomes
    // rules.html#split.
    if (target.startsWith(BookUrl)) {
        target.remove(0, BookUrl.size());
    }
    return target;
}

QToolButton* navigationButton(const QString& text, const QString& tip, QKeySequence key,
                              QWidget* parent) {
    // The action belongs to the window, so its shortcut works wherever the focus is in it, and the
    // button only shows it.
    auto* action = new QAction(text, parent);
    action->setShortcut(key);
    action->setToolTip(tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                       QLatin1Char(')'));
    parent->addAction(action);
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus); // the keys reach them from anywhere in the window
    return button;
}

// A tab of a box, named by `caption` (whose access key reaches it), over a list.
QWidget* boxOverList(const QString& caption, QLineEdit* box, QListWidget* list, QWidget* parent) {
    auto* tab = new QWidget(parent);
    auto* layout = new QVBoxLayout(tab);
    auto* label = new QLabel(caption, tab);
    // The buddy makes the caption's access key move the focus into the box.
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addWidget(list);
    return tab;
}

} // namespace

help::HelpBook shippedHelpBook() {
    std::map<std::string, std::string> files;
    const QDir folder(BookFolder);
    // Only plain files directly in the folder are read; one that fails to open is left out of the
    // book without any error.
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            files.emplace(name.toStdString(), file.readAll().toStdString());
        }
    }
    return help::makeBook(files);
}

HelpWindow::HelpWindow(help::HelpBook book, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , book_(std::move(book))
    , search_(book_)
    , tabs_(new QTabWidget(this))
    , contents_(new QTreeWidget(this))
    , indexFilter_(new QLineEdit(this))
    , indexList_(new QListWidget(this))
    , searchBox_(new QLineEdit(this))
    , searchResults_(new QListWidget(this))
    , browser_(new QTextBrowser(this)) {
    // The object names let each part be found by name.
    setObjectName(QStringLiteral("frmHelp"));
    // Closed, it stays ready for the next F1; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    tabs_->addTab(buildContentsTab(), QStringLiteral("&Contents"));
    tabs_->addTab(buildIndexTab(), QStringLiteral("&Index"));
    tabs_->addTab(buildSearchTab(), QStringLiteral("&Search"));
    tabs_->setObjectName(QStringLiteral("helpTabs"));
    // Switching tabs moves the keys into the new tab's first field.
    connect(tabs_, &QTabWidget::currentChanged, this, &HelpWindow::focusTab);
    // The tab bar is watched for its access keys; see eventFilter.
    tabs_->tabBar()->installEventFilter(this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(buildPagePane());
    // The page pane takes any extra width; the tabs start at 240 and the page at 560.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing only hides the window, as it has no delete-on-close, so the next F1 finds it again.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(800, 600);
    showTarget(HomePage);
}

QWidget* HelpWindow::buildContentsTab() {
    contents_->setObjectName(QStringLiteral("helpContents"));
    contents_->setHeaderHidden(true);
    // parents holds the open chain of ancestors. Resizing it to an entry's depth keeps exactly its
    // ancestors, and the last of them is its parent. E.g. depths 0, 1, 1, 0: the first is top
    // level, both 1s hang under it, and the last 0 empties the chain and is top level again.
    std::vector<QTreeWidgetItem*> parents;
    for (const help::ContentsEntry& entry : book_.contents) {
        parents.resize(std::size_t(entry.depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, fromStd(entry.title));
        item->setData(0, TargetRole, fromStd(entry.target));
        parents.push_back(item);
    }
    const auto open = [this](QTreeWidgetItem* item) {
        showTarget(item->data(0, TargetRole).toString());
    };
    // Activation and a single click both open a line.
    connect(contents_, &QTreeWidget::itemActivated, this, open);
    connect(contents_, &QTreeWidget::itemClicked, this, open);
    return contents_;
}

QWidget* HelpWindow::buildIndexTab() {
    indexFilter_->setObjectName(QStringLiteral("helpIndexFilter"));
    indexFilter_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexFilter_->installEventFilter(this);
    indexList_->setObjectName(QStringLiteral("helpIndexList"));
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    // Enter opens the current entry. filterIndex puts the current row on the first match, and Up
    // and Down in eventFilter move it.
    connect(indexFilter_, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = indexList_->currentItem()) {
            showTarget(item->data(TargetRole).toString());
        }
    });
    // One click opens an entry, as it does a contents line; Enter and a double click too.
    const auto openEntry = [this](const QListWidgetItem* item) {
        showTarget(item->data(TargetRole).toString());
    };
    connect(indexList_, &QListWidget::itemActivated, this, openEntry);
    connect(indexList_, &QListWidget::itemClicked, this, openEntry);
    // Fills the list for the box's starting text.
    filterIndex();

    return boxOverList(QStringLiteral("&Keyword:"), indexFilter_, indexList_, this);
}

QWidget* HelpWindow::buildSearchTab() {
    searchBox_->setObjectName(QStringLiteral("helpSearchBox"));
    searchBox_->setPlaceholderText(QStringLiteral("Words to find, then Enter"));
    searchBox_->installEventFilter(this);
    searchResults_->setObjectName(QStringLiteral("helpSearchResults"));
    // Search runs only on Enter, while the index filters as each key is typed.
    connect(searchBox_, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    const auto openResult = [this](const QListWidgetItem* item) { openSearchResult(item); };
    connect(searchResults_, &QListWidget::itemActivated, this, openResult);
    connect(searchResults_, &QListWidget::itemClicked, this, openResult);

    return boxOverList(QStringLiteral("&Words:"), searchBox_, searchResults_, this);
}

QWidget* HelpWindow::buildPagePane() {
    auto* pane = new QWidget(this);
    back_ = navigationButton(QStringLiteral("Back"), QStringLiteral("The page before"),
                             QKeySequence(Qt::ALT | Qt::Key_Left), this);
    forward_ = navigationButton(QStringLiteral("Forward"), QStringLiteral("The page after"),
                                QKeySequence(Qt::ALT | Qt::Key_Right), this);
    home_ = navigationButton(QStringLiteral("Home"), QStringLiteral("The contents page"),
                             QKeySequence(Qt::ALT | Qt::Key_Home), this);
    back_->setObjectName(QStringLiteral("helpBack"));
    forward_->setObjectName(QStringLiteral("helpForward"));
    home_->setObjectName(QStringLiteral("helpHome"));
    // Back and Forward follow the browser's history and start disabled, before any history exists.
    connect(back_->defaultAction(), &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_->defaultAction(), &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home_->defaultAction(), &QAction::triggered, this, [this] { showTarget(HomePage); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_->defaultAction(),
            &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_->defaultAction(),
            &QAction::setEnabled);
    back_->defaultAction()->setEnabled(false);
    forward_->defaultAction()->setEnabled(false);

    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // An external link opens in the system's browser instead of replacing the page.
    browser_->setOpenExternalLinks(true);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    return pane;
}

void HelpWindow::showTarget(const QString& target) {
    browser_->setSource(QUrl(BookUrl + target));
}

QString HelpWindow::currentTarget() const {
    return targetOf(browser_->source());
}

// The title names the page, and the contents follow it: the line for the place shown, or
// else for its page.
void HelpWindow::pageShown(const QUrl& source) {
    const QString target = targetOf(source);
    // The part before '#': e.g. "rules.html#split" gives page "rules.html", and a target with no
    // '#' is its own page.
    const QString page = target.section(QLatin1Char('#'), 0, 0);
    setWindowTitle(fromStd(book_.title(page.toStdString())) + QStringLiteral(" - ") + ProgramTitle +
                   QStringLiteral(" Help"));
    QTreeWidgetItem* pageLine = nullptr;
    // An exact line wins at once. Failing that, the first line for the page is chosen, and with
    // neither the selection stays as it was.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString line = (*it)->data(0, TargetRole).toString();
        if (line == target) {
            contents_->setCurrentItem(*it);
            return;
        }
        if (!pageLine && line == page) {
            pageLine = *it;
        }
    }
    if (pageLine) {
        contents_->setCurrentItem(pageLine);
    }
}

void HelpWindow::focusTab(int tab) {
    // The order matches the tabs added in the constructor: 0 contents, 1 index, 2 search.
    QWidget* const first[] = {contents_, indexFilter_, searchBox_};
    first[tab]->setFocus();
}

void HelpWindow::filterIndex() {
    indexList_->clear();
    // matchIndex gives positions into book_.index, and each item keeps its entry's place.
    for (const std::size_t i : help::matchIndex(book_.index, indexFilter_->text().toStdString())) {
        auto* item = new QListWidgetItem(fromStd(book_.index[i].keyword), indexList_);
        item->setData(TargetRole, fromStd(book_.index[i].target));
    }
    // Putting the first match current lets Enter open it at once; on an empty list no item becomes
    // current, and Enter does nothing.
    indexList_->setCurrentRow(0);
}

void HelpWindow::runSearch() {
    searchResults_->clear();
    const std::string query = searchBox_->text().toStdString();
    const auto hits = search_.find(query);
    for (const help::SearchHit& hit : hits) {
        auto* item = new QListWidgetItem(fromStd(hit.title), searchResults_);
        item->setData(TargetRole, fromStd(hit.page));
        // The query travels with each hit, so a result opened later still marks the words it was
        // found by, even after the box has changed.
        item->setData(QueryRole, searchBox_->text());
    }
    if (hits.empty()) {
        auto* none =
            new QListWidgetItem(QStringLiteral("No page has all of these words."), searchResults_);
        // The message line cannot be selected or clicked, and without a place openSearchResult
        // would ignore it in any case.
        none->setFlags(Qt::NoItemFlags);
        return;
    }
    // With a current result, Down from the box can move into the list.
    searchResults_->setCurrentRow(0);
}

// Opens the page and marks the first place it uses the first word asked for.
void HelpWindow::openSearchResult(const QListWidgetItem* item) {
    const QString target = item->data(TargetRole).toString();
    // Items without a place, such as the "no page" line, open nothing.
    if (target.isEmpty()) {
        return;
    }
    showTarget(target);
    const auto asked = help::words(item->data(QueryRole).toString().toStdString());
    // Only the first word is marked; a query with no words opens the page unmarked.
    if (!asked.empty()) {
        browser_->find(fromStd(asked.front()));
    }
}

// Up and Down in the index's filter box move through the list below, so that the hands need
// not leave the keys to choose an entry; Down in the search box goes down to its results.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // A tab's access key takes the keys into the tab, also when the tab is the one shown: the
    // tab bar changes nothing then, so the focus moves once it has had the key.
    if (watched == tabs_->tabBar() && event->type() == QEvent::Shortcut) {
        // Queued, so the focus moves after the tab bar has handled the key. When the key does
        // change the tab, focusTab runs twice, with the same result.
        QMetaObject::invokeMethod(
            this, [this] { focusTab(tabs_->currentIndex()); }, Qt::QueuedConnection);
    }
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == indexFilter_ && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        // E.g. Up on row 0 gives -1, out of range, so the row stays. The key is eaten either way,
        // so the box's cursor never moves with it.
        const int row = indexList_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
        if (row >= 0 && row < indexList_->count()) {
            indexList_->setCurrentRow(row);
        }
        return true;
    }
    // Down leaves the box only when a result is current, that is after a search with hits;
    // otherwise the box keeps the key.
    if (watched == searchBox_ && key == Qt::Key_Down && searchResults_->currentItem()) {
        searchResults_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brelvan::app
