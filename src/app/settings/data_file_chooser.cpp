#include "app/settings/data_file_chooser.h"

#include "app/shell/user_prompts.h"
#include "core/settings/file_ops.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace brelvan::app {

DataFileChooser::DataFileChooser(UserPrompts& prompts, Mode mode, const QString& title,
                                 std::filesystem::path folder, const QString& pattern,
                                 QWidget* parent)
    : QDialog(parent)
    , prompts_(prompts)
    , mode_(mode)
    , folder_(std::move(folder))
    , pattern_(pattern)
    , name_(new QLineEdit(this))
    , list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmOpenDialog"));
    setWindowTitle(title);
    name_->setObjectName(QStringLiteral("txtFileName"));
    list_->setObjectName(QStringLiteral("File1"));
    for (const std::string& name : settings::listFiles(folder_, pattern.toStdString())) {
        list_->addItem(QString::fromStdString(name));
    }
    connect(list_, &QListWidget::currentTextChanged, name_, &QLineEdit::setText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DataFileChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("File Name:"), this));
    layout->addWidget(name_);
    layout->addWidget(list_);
    layout->addWidget(new QLabel(QStringLiteral("File Types: ") + pattern, this));
    layout->addWidget(buttons);
}

void DataFileChooser::refuse(const QString& text) {
    prompts_.message(this, text, AttentionTitle, UserPrompts::Icon::Warning);
    name_->clear();
    name_->setFocus();
}

void DataFileChooser::accept() {
    QString name = name_->text().trimmed();
    const QString extension = pattern_.right(3).toUpper();
    if (mode_ == Mode::Save && !name.isEmpty() && !name.contains(QLatin1Char('.'))) {
        name += QLatin1Char('.') + extension;
    }
    if (!settings::isSafeFileName(name.toStdString())) {
        refuse(QStringLiteral("Please enter a valid File Name."));
        return;
    }
    const std::filesystem::path path = folder_ / name.toStdString();
    if (mode_ == Mode::Open && !settings::FileExists(path)) {
        refuse(QStringLiteral("The file '") + name +
               QStringLiteral("' does not exist.\r\nPlease select a file from the list."));
        return;
    }
    if (mode_ == Mode::Save && name.section(QLatin1Char('.'), 1).toUpper() != extension) {
        refuse(QStringLiteral("Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile.") +
               extension + QStringLiteral("'."));
        return;
    }
    fileName_ = path;
    QDialog::accept();
}

std::filesystem::path DataFileChooser::choose(UserPrompts& prompts, QWidget* parent, Mode mode,
                                              const QString& title,
                                              const std::filesystem::path& folder,
                                              const QString& pattern) {
    DataFileChooser chooser(prompts, mode, title, folder, pattern, parent);
    prompts.exec(chooser);
    return chooser.FileName();
}

} // namespace brelvan::app
