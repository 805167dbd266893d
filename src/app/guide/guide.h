#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace brelvan::settings {
class CIniManager;
struct RulesAndOptions;
} // namespace brelvan::settings

namespace brelvan::app {

class MessageWindow;
class UserPrompts;

// The one way the program tells the player something. Messages appear in the message
// window; it also shows the one-time notices.
class Guide {
public:
    // The size of the guide character that stands beside the table.
    static constexpr int CharacterWidth = 128;
    static constexpr int CharacterHeight = 128;

    Guide(UserPrompts& prompts, settings::CIniManager& mainStore, settings::RulesAndOptions& rules,
          QWidget* table);
    ~Guide();

    // True while the program waits for the guide; input then does nothing but Esc.
    bool busy() const { return busy_; }
    bool tourRunning() const { return tourRunning_; }

    // `text` may hold alternatives separated by "|"; the message window shows the first.
    void ShowMessage(const QString& text, const QString& animation = {}, bool gesture = false);

    // Shows notice `number` (1..5) with its "Don't Show This Message Again." box.
    void ShowNotice(const QString& text, int number);

private:
    void showInWindow(const QString& text, int messageId, bool allowDontShow);

    UserPrompts& prompts_;
    settings::CIniManager& mainStore_;
    settings::RulesAndOptions& rules_;
    QWidget* table_;
    QPointer<MessageWindow> openWindow_;
    bool busy_ = false;
    bool tourRunning_ = false;
};

} // namespace brelvan::app
