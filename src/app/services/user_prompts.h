#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace brelvan::app {

// Every message box, question and modal window of the program is shown through this, so
// that tests answer them without a person and nothing ever blocks a test run.
class UserPrompts {
public:
    enum class Icon { Information, Warning, Error, Question };

    virtual ~UserPrompts() = default;
    virtual void message(QWidget* parent, const QString& text, const QString& title, Icon icon) = 0;
    // Which answer Return gives. A question before something is destroyed (a player, a file,
    // statistics) defaults to No.
    enum class Default { Yes, No };
    virtual bool askYesNo(QWidget* parent, const QString& text, const QString& title,
                          Default answer = Default::Yes) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int exec(QDialog& dialog) = 0;
};

// The real thing: message boxes and modal dialogs.
class DesktopPrompts : public UserPrompts {
public:
    void message(QWidget* parent, const QString& text, const QString& title, Icon icon) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& title,
                  Default answer = Default::Yes) override;
    int exec(QDialog& dialog) override;
};

// The title of the program's message boxes unless a window says otherwise.
inline const QString AttentionTitle = QStringLiteral("Attention");

} // namespace brelvan::app
