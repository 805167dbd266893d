/*
 * Shows the training error log in a dialog, lets the player clear it, and closes on OK. The text
 * is copied into the box once, in the constructor. Clear empties both the log object and the box.
 * OK or Escape closes the dialog without changing the log.
 */
#include "app/training/error_log_window.h"

#include "app/help/help_key.h"
#include "app/services/program_title.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelvan::app {

ErrorLogWindow::ErrorLogWindow(training::ErrorLog& log, QWidget* parent)
    : QDialog(parent)
    , log_(log)
    , text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmErrorLog"));
    installHelpKey(*this, help::HelpPage::ErrorLog);
    setWindowTitle(ProgramTitle + QStringLiteral(" Error Log"));
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setStyleSheet(QStringLiteral("color: #006400; background: white;"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    text_->setFont(font);
    // Converts each CRLF line ending in the log to a plain newline before the text goes into the
    // box.
    text_->setPlainText(
        QString::fromStdString(log_.text()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    text_->setMinimumSize(560, 260);

    auto* clear = new QPushButton(QStringLiteral("&Clear Log"), this);
    clear->setObjectName(QStringLiteral("cmdClear"));
    clear->setAutoDefault(false);
    // Clears the log and the box together, so the shown text stays in step with the log.
    connect(clear, &QPushButton::clicked, this, [this] {
        log_.clear();
        text_->clear();
    });
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // OK is the default button, so Enter closes the dialog. Clear has auto-default off, so
    // focusing it never makes it the default.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

} // namespace brelvan::app
