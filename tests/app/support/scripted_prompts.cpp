#include "scripted_prompts.h"

namespace brelvan::test {

void ScriptedPrompts::message(QWidget*, const QString& text, const QString& title, Icon icon) {
    messages.push_back({text, title, icon});
}

bool ScriptedPrompts::askYesNo(QWidget*, const QString& text, const QString& title,
                               Default answer) {
    questions.push_back({text, title, Icon::Question, answer});
    if (answers.empty()) {
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

int ScriptedPrompts::exec(QDialog& dialog) {
    dialogs.push_back(dialog.objectName());
    dialog.setResult(QDialog::Rejected);
    if (!dialogActions.empty()) {
        auto action = dialogActions.front();
        dialogActions.pop_front();
        action(dialog);
    } else {
        dialog.accept();
    }
    return dialog.result();
}

} // namespace brelvan::test
