/*
 * Builds the About box, a fixed-size dialog with the logo, the program title at double the default
 * point size, the version from build_info and a one-line description. It has two buttons: OK
 * accepts the dialog, and System Info runs startSysInfo. startSysInfo walks the given list of
 * desktop information programs, starts the first one that can be found and launched, and shows a
 * message when none can.
 */
#include "app/shell/about_dialog.h"

#include "app/help/help_key.h"
#include "app/services/artwork.h"
#include "app/services/program_title.h"
#include "app/services/user_prompts.h"
#include "app/services/window_flags.h"
#include "build_info.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace brelvan::app {

QList<QStringList> AboutDialog::defaultSystemInfoPrograms() {
    return {{QStringLiteral("hardinfo")},
            {QStringLiteral("hardinfo2")},
            {QStringLiteral("kinfocenter")},
            {QStringLiteral("gnome-control-center"), QStringLiteral("info-overview")},
            {QStringLiteral("xfce4-about")}};
}

// The program list is used exactly as passed, so the caller decides what System Info tries and in
// what order.
AboutDialog::AboutDialog(UserPrompts& prompts, QWidget* parent,
                         QList<QStringList> systemInfoPrograms)
    : QDialog(parent, FixedDialogFlags)
    , prompts_(prompts)
    , systemInfoPrograms_(std::move(systemInfoPrograms))
    , titleLabel_(new QLabel(ProgramTitle, this))
    , versionLabel_(new QLabel(QStringLiteral("Version %1.%2.%3")
                                   .arg(build::VersionMajor)
                                   .arg(build::VersionMinor)
                                   .arg(build::VersionRevision),
                               this))
    , okButton_(new QPushButton(QStringLiteral("&OK"), this))
    , systemInfoButton_(new QPushButton(QStringLiteral("&System Info..."), this)) {
    setObjectName(QStringLiteral("frmAbout"));
    installHelpKey(*this, help::HelpPage::About);
    setWindowTitle("About " + ProgramTitle);
    // The size is fixed, so the layout below must fit all its contents into 399 by 251 pixels.
    setFixedSize(399, 251);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFrameShape(QFrame::Box);
    image->setPixmap(logoPicture(QSize(82, 160), devicePixelRatioF()));

    titleLabel_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = titleLabel_->font();
    // The title's font is copied, doubled and set back, so only the title grows; the version label
    // gets its own bold copy in the same way.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleLabel_->setFont(titleFont);
    versionLabel_->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = versionLabel_->font();
    versionFont.setBold(true);
    versionLabel_->setFont(versionFont);
    auto* description = new QLabel(
        QStringLiteral("A blackjack table for practising basic strategy and card counting."), this);
    description->setWordWrap(true);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    systemInfoButton_->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(systemInfoButton_, &QPushButton::clicked, this, &AboutDialog::startSysInfo);

    auto* text = new QVBoxLayout;
    text->addWidget(titleLabel_);
    text->addWidget(versionLabel_);
    text->addWidget(description);
    text->addStretch();
    auto* top = new QHBoxLayout;
    // The picture stays at the top of its column, while the text column takes all the extra width
    // through its stretch of 1.
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(systemInfoButton_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(line);
    layout->addLayout(bottom);
}

void AboutDialog::startSysInfo() {
    for (const QStringList& command : systemInfoPrograms_) {
        // For an empty entry, value(0) gives an empty name, findExecutable returns empty, and the
        // entry is skipped; the rest of each entry is the program's arguments.
        const QString program = QStandardPaths::findExecutable(command.value(0));
        // The first program that is both found on the PATH and started detached ends the search,
        // so list order is order of preference; with the defaults, hardinfo is tried before
        // kinfocenter.
        if (!program.isEmpty() && QProcess::startDetached(program, command.mid(1))) {
            return;
        }
    }
    // Reached only when every entry failed or the list was empty.
    prompts_.message(this, QStringLiteral("System Information Is Unavailable At This Time"),
                     AttentionTitle, UserPrompts::Icon::Information);
}

} // namespace brelvan::app
