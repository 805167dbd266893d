/*
 * Shows a program message or a one-time notice in a fixed-size dialog, and records when the user
 * asks to stop seeing a notice. showText loads the text, the notice number and whether the
 * don't-show box may be used. Clicking OK writes that choice both to the Messages section of the
 * main settings file and to the in-memory settings, then closes the dialog. noticeKey and
 * noticeField map the same numbers, 1 to 5, to a stored key and to a settings field, so the two
 * must stay in step.
 */
#include "app/guide/message_window.h"

#include "app/help/help_key.h"
#include "app/services/artwork.h"
#include "app/services/program_title.h"
#include "app/services/window_flags.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"
#include "core/settings/stored_names.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace brelvan::app {

namespace {

// Returns the in-memory flag for a notice number, in the same order as noticeKey, or null outside
// 1 to 5.
bool* noticeField(settings::Settings& rules, int messageId) {
    switch (messageId) {
    case 1:
        return &rules.notices.tours;
    case 2:
        return &rules.notices.colors;
    case 3:
        return &rules.notices.resolution;
    case 4:
        return &rules.notices.noSoundCard;
    case 5:
        return &rules.notices.noCurrentPlayer;
    default:
        return nullptr;
    }
}

} // namespace

const char* noticeKey(int messageId) {
    static const char* const Keys[] = {settings::keys::Tours, settings::keys::Colors,
                                       settings::keys::Resolution, settings::keys::NoSoundCard,
                                       settings::keys::NoCurrentPlayer};
    // Numbers 1 to 5 index the table from 0. Both 0, used for a plain message, and any other
    // number give null.
    return (messageId >= 1 && messageId <= 5) ? Keys[messageId - 1] : nullptr;
}

MessageWindow::MessageWindow(settings::IniFile& mainStore, settings::Settings& rules,
                             QWidget* parent)
    : QDialog(parent, FixedDialogFlags)
    , mainStore_(mainStore)
    , rules_(rules)
    , messageLabel_(new QLabel(this))
    , dontShowCheck_(new QCheckBox(QStringLiteral("&Don't Show This Message Again."), this))
    , okButton_(new QPushButton(QStringLiteral("&OK"), this)) {
    setWindowTitle(ProgramTitle);
    setObjectName(QStringLiteral("frmMessage"));
    installHelpKey(*this, help::HelpPage::GuideMessage);

    auto* logo = new QLabel(this);
    logo->setPixmap(logoPicture(QSize(82, 160), devicePixelRatioF()));
    logo->setFixedSize(82, 160);

    messageLabel_->setObjectName(QStringLiteral("lblMessage"));
    // A long notice makes the label taller rather than losing its last line.
    messageLabel_->setFixedWidth(221);
    messageLabel_->setMinimumHeight(164);
    messageLabel_->setWordWrap(true);
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setFrameShape(QFrame::Box);
    messageLabel_->setAutoFillBackground(true);
    messageLabel_->setMargin(4);
    QPalette palette = messageLabel_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x40, 0x00));
    messageLabel_->setPalette(palette);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11.25);
    messageLabel_->setFont(font);

    dontShowCheck_->setObjectName(QStringLiteral("chkDontShow"));
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &MessageWindow::onOkClicked);

    auto* layout = new QGridLayout(this);
    layout->addWidget(logo, 0, 0, Qt::AlignTop);
    layout->addWidget(messageLabel_, 0, 1);
    layout->addWidget(dontShowCheck_, 1, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(okButton_, 2, 1, Qt::AlignRight);
    // SetFixedSize makes the dialog take its layout's size hint, so a taller label grows the
    // window, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageWindow::showText(const QString& text, int messageId, bool allowDontShow) {
    // Texts double an ampersand that is to show, as a label with access keys needs.
    messageLabel_->setText(QString(text).replace(QLatin1String("&&"), QLatin1String("&")));
    messageId_ = messageId;
    // Each new text starts with the box cleared, so a choice never carries over from the previous
    // message.
    dontShowCheck_->setChecked(false);
    dontShowCheck_->setEnabled(allowDontShow);
}

void MessageWindow::onOkClicked() {
    // Only an enabled box counts, and only for a notice number that has a key. A plain message
    // with number 0 just closes.
    if (dontShowCheck_->isEnabled()) {
        if (const char* key = noticeKey(messageId_)) {
            // The box says "don't show", so the stored value is its opposite: a ticked box saves
            // false.
            const bool showAgain = !dontShowCheck_->isChecked();
            mainStore_.saveSetting(settings::sections::Messages, key, showAgain);
            *noticeField(rules_, messageId_) = showAgain;
        }
    }
    // The dialog closes as accepted whether or not anything was saved.
    accept();
}

} // namespace brelvan::app
