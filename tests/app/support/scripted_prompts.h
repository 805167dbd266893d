#pragma once

#include "app/services/user_prompts.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace brelvan::test {

// Answers every message box, question and modal window without a person: messages are
// recorded, questions take queued answers (No when none is queued), and each modal window
// is handed to a queued action (which closes it) or simply accepted.
class ScriptedPrompts : public app::UserPrompts {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
        Default answer = Default::Yes; // of a question
    };

    void message(QWidget* parent, const QString& text, const QString& title, Icon icon) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& title,
                  Default answer = Default::Yes) override;
    int exec(QDialog& dialog) override;

    void answerNext(bool yes) { answers.push_back(yes); }
    void onNextDialog(std::function<void(QDialog&)> action) { dialogActions.push_back(action); }

    std::vector<Shown> messages;
    std::vector<Shown> questions;
    QStringList dialogs; // object names of the modal windows shown
    std::deque<bool> answers;
    std::deque<std::function<void(QDialog&)>> dialogActions;
};

} // namespace brelvan::test
