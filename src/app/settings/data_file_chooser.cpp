/*
 * A modal dialog for picking one file in a fixed folder, either an existing file to open or a
 * typed name to save under, with deletion from the list. refreshList fills the list from
 * settings::listFiles for the pattern. Moving to an entry copies its name into the name box, and
 * accept reads only that box. In Open mode accept asks settings::fileToOpen for an existing file;
 * in Save mode it validates the name, then builds the path with settings::fileToSave. A refused
 * name shows a message, clears the box and keeps the dialog open. fileName_ is set only when a
 * name is taken and is cleared on cancel, so choose returns an empty path otherwise.
 */
#include "app/settings/data_file_chooser.h"

#include "app/help/help_key.h"
#include "app/services/user_prompts.h"
#include "core/settings/file_name_rules.h"
#include "core/settings/file_ops.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace brelvan::app {

namespace {

QString fromPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

DataFileChooser::DataFileChooser(UserPrompts& prompts, Mode mode, const QString& title,
                                 std::filesystem::path folder, const QString& pattern,
                                 QWidget* parent)
    : QDialog(parent)
    , prompts_(prompts)
    , mode_(mode)
    , folder_(std::move(folder))
    , pattern_(pattern)
    , name_(new QLineEdit(this))
    , list_(new QListWidget(this))
    , ok_(new QPushButton(QStringLiteral("&OK"), this))
    , cancel_(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setObjectName(QStringLiteral("frmOpenDialog"));
    installHelpKey(*this, help::HelpPage::FileChooser);
    setWindowTitle(title);
    name_->setObjectName(QStringLiteral("txtFileName"));
    list_->setObjectName(QStringLiteral("File1"));
    ok_->setObjectName(QStringLiteral("cmdOK"));
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    // Return anywhere in the dialog presses OK, which runs accept.
    ok_->setDefault(true);

    auto* nameLabel = new QLabel(QStringLiteral("File &Name:"), this);
    nameLabel->setBuddy(name_);
    // The folder and drive are shown, never changed.
    auto* folders = new QListWidget(this);
    folders->setObjectName(QStringLiteral("Dir1"));
    // Iterating a path yields its parts: "/home/x/Data/" gives "/", "home", "x", "Data" and a
    // final empty part for the trailing slash, which is skipped here.
    for (const auto& part : folder_) {
        if (!part.empty()) {
            folders->addItem(fromPath(part));
        }
    }
    folders->setEnabled(false);
    auto* drives = new QComboBox(this);
    drives->setObjectName(QStringLiteral("Drive1"));
    // root_path is the root name plus the root directory, such as "C:\" on Windows or "/"
    // elsewhere. It is empty for a relative folder.
    drives->addItem(fromPath(folder_.root_path()));
    drives->setEnabled(false);
    auto* types = new QLabel(QStringLiteral("File Types: ") + pattern, this);
    types->setObjectName(QStringLiteral("lblFileTypes"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(name_, 1, 0);
    // The file list spans rows 2 to 4 of the first column.
    layout->addWidget(list_, 2, 0, 3, 1);
    layout->addWidget(types, 5, 0);
    layout->addWidget(new QLabel(QStringLiteral("Folders:"), this), 0, 1);
    layout->addWidget(new QLabel(fromPath(folder_), this), 1, 1);
    layout->addWidget(folders, 2, 1);
    layout->addWidget(drives, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons, 5, 1);
    setTabOrder(name_, list_);
    setTabOrder(list_, ok_);
    setTabOrder(ok_, cancel_);

    // The current entry is the chosen file: it shows selected, and its name is in the box.
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (current) {
            current->setSelected(true);
            name_->setText(current->text());
        }
    });
    connect(ok_, &QPushButton::clicked, this, &DataFileChooser::accept);
    connect(cancel_, &QPushButton::clicked, this, &DataFileChooser::reject);
    // The filter on the list lets eventFilter see the list's focus and key events.
    list_->installEventFilter(this);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuFile"));
        menu.addAction(QStringLiteral("Delete"), this, &DataFileChooser::deleteFile)
            ->setObjectName(QStringLiteral("mnuDeleteFile"));
        // The request gives a position in viewport coordinates, so it is mapped from the viewport,
        // not from the list. deleteFile then acts on the current entry.
        menu.exec(list_->viewport()->mapToGlobal(at));
    });
    // The list is filled before the name box takes focus, so typing goes straight to the box.
    refreshList();
    name_->setFocus();
}

void DataFileChooser::refreshList() {
    guarded(fault_tag::FileChooserList, [&] {
        // Blocking signals keeps clear and setCurrentRow from firing currentItemChanged, which
        // would overwrite the name box.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const std::string& name : settings::listFiles(folder_, pattern_.toStdString())) {
            list_->addItem(QString::fromStdString(name));
        }
        // Row -1 leaves no current entry, so nothing is chosen until the user moves into the list.
        list_->setCurrentRow(-1);
    });
}

// Tab into the list picks a file to move from: the one the box names, else the current one,
// else the first, so that Down then goes to the next file. A name the user typed stays in the
// box until they move to another file.
void DataFileChooser::selectOnKeyboardFocus() {
    // With an empty list there is nothing to select, and item(0) would be null.
    if (list_->count() == 0) {
        return;
    }
    // MatchFixedString compares the whole text without regard to case, so a typed "A.X" finds
    // "a.x".
    const QList<QListWidgetItem*> named = list_->findItems(name_->text(), Qt::MatchFixedString);
    QListWidgetItem* item = !named.isEmpty()       ? named.first()
                            : list_->currentItem() ? list_->currentItem()
                                                   : list_->item(0);
    {
        // Signals are blocked so that making the item current does not copy its text into the box.
        // If the user typed "new.x" and the list holds "a.x", then "a.x" becomes current and the
        // box keeps "new.x".
        const QSignalBlocker quiet(list_);
        list_->setCurrentItem(item);
    }
    item->setSelected(true);
    // Only an empty box takes the entry's name.
    if (name_->text().isEmpty()) {
        name_->setText(item->text());
    }
}

bool DataFileChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only focus that comes from the keyboard picks an entry here; a mouse click picks one
        // itself.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason) {
            selectOnKeyboardFocus();
        }
    }
    // The Delete key is always consumed, even when nothing is deleted.
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteFile();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DataFileChooser::deleteFile() {
    guarded(fault_tag::FileChooserDelete, [&] {
        // The current entry is the selected file, whose name the box shows.
        const QListWidgetItem* selected = list_->currentItem();
        // With no current entry, nothing is deleted, and the box and the list stay as they are.
        if (!selected) {
            return;
        }
        const QString listed = selected->text();
        const std::filesystem::path file = folder_ / listed.toStdString();
        // The question is asked only when the file still exists, and Return answers No. A file
        // that has vanished just gets the list reloaded below.
        if (settings::fileExists(file) &&
            prompts_.askYesNo(
                this, QString::fromStdString(settings::deleteQuestion(listed.toStdString())),
                AttentionTitle, UserPrompts::Default::No)) {
            std::error_code error;
            // The error_code overload reports a failure in error and does not throw.
            std::filesystem::remove(file, error);
            if (error) {
                // The box is cleared and the list reloaded before the throw, so the dialog still
                // shows the folder as it is when deletion fails.
                name_->clear();
                refreshList();
                throw Fault(fault_code::PermissionDenied,
                            listed.toStdString() + " could not be deleted: " + error.message());
            }
        }
        // This runs after a deletion, a refusal or a missing file alike, so the box never names a
        // file that may be gone.
        name_->clear();
        refreshList();
    });
}

void DataFileChooser::refuse(const QString& text, bool warning) {
    // The flag chooses between the warning and information icons. The box is then cleared and
    // focused so that the user can type a new name.
    prompts_.message(this, text, AttentionTitle,
                     warning ? UserPrompts::Icon::Warning : UserPrompts::Icon::Information);
    name_->clear();
    name_->setFocus();
}

void DataFileChooser::accept() {
    const std::string typed = name_->text().toStdString();
    if (mode_ == Mode::Open) {
        // In Open mode the typed name must match an existing file in the folder. Otherwise a
        // warning is shown and the dialog stays open.
        const auto file = settings::fileToOpen(folder_, typed);
        if (!file) {
            refuse(QString::fromStdString(settings::doesNotExistMessage(typed)), true);
            return;
        }
        fileName_ = *file;
        QDialog::accept();
        return;
    }
    // valid is set only at the end of the guarded lambda. If validation or fileToSave fails, the
    // dialog stays open.
    bool valid = false;
    guarded(fault_tag::FileChooserAccept, [&] {
        const settings::FileNameVerdict verdict =
            settings::validateFileName(typed, pattern_.toStdString());
        if (!verdict.accepted) {
            refuse(QString::fromStdString(verdict.message),
                   verdict.box == settings::FileNameVerdict::Box::Warning);
            return;
        }
        // The name the validator accepts is used, not the raw typed text.
        fileName_ = settings::fileToSave(folder_, *verdict.accepted);
        valid = true;
    });
    if (valid) {
        QDialog::accept();
    }
}

void DataFileChooser::reject() {
    // Clearing fileName_ makes a cancel, or closing the window, always yield an empty path.
    fileName_.clear();
    QDialog::reject();
}

std::filesystem::path DataFileChooser::choose(UserPrompts& prompts, QWidget* parent, Mode mode,
                                              const QString& title,
                                              const std::filesystem::path& folder,
                                              const QString& pattern,
                                              const QString& suggestedName) {
    DataFileChooser chooser(prompts, mode, title, folder, pattern, parent);
    // The suggested name is selected so that the first keystroke replaces it.
    if (!suggestedName.isEmpty()) {
        chooser.fileNameEdit()->setText(suggestedName);
        chooser.fileNameEdit()->selectAll();
    }
    // The result code is ignored. The choice is read from fileName, which is empty unless accept
    // took a file.
    prompts.exec(chooser);
    return chooser.fileName();
}

} // namespace brelvan::app
