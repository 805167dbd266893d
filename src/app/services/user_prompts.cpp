/*
 * Shows the program's message boxes and modal dialogs on the desktop, behind the UserPrompts
 * interface. Both box kinds use FixedDialogFlags, so they have a title and a close button only.
 * Each call blocks in exec until the user answers.
 */
#include "app/services/user_prompts.h"

#include "app/services/window_flags.h"

#include <QDialog>
#include <QMessageBox>

namespace brelvan::app {

namespace {

QMessageBox::Icon toMessageBoxIcon(UserPrompts::Icon icon) {
    // Information, and any value not listed, leads to the Information icon.
    switch (icon) {
    case UserPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case UserPrompts::Icon::Error:
        return QMessageBox::Critical;
    case UserPrompts::Icon::Question:
        return QMessageBox::Question;
    case UserPrompts::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void DesktopPrompts::message(QWidget* parent, const QString& text, const QString& title,
                             Icon icon) {
    QMessageBox box(toMessageBoxIcon(icon), title, text, QMessageBox::Ok, parent, FixedDialogFlags);
    box.exec();
}

bool DesktopPrompts::askYesNo(QWidget* parent, const QString& text, const QString& title,
                              Default answer) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent,
                    FixedDialogFlags);
    // The default button is the one Return presses.
    box.setDefaultButton(answer == Default::No ? QMessageBox::No : QMessageBox::Yes);
    // Only Yes returns true. No, and closing the box, both return false.
    return box.exec() == QMessageBox::Yes;
}

int DesktopPrompts::exec(QDialog& dialog) {
    // Returns the dialog's result code, for example QDialog::Accepted (1) or Rejected (0).
    return dialog.exec();
}

} // namespace brelvan::app
