#include "app/guide/guide.h"

#include "app/guide/message_window.h"
#include "app/shell/user_prompts.h"
#include "core/guide/split_text.h"

#include <QWidget>

namespace brelvan::app {

Guide::Guide(UserPrompts& prompts, settings::CIniManager& mainStore,
             settings::RulesAndOptions& rules, QWidget* table)
    : prompts_(prompts)
    , mainStore_(mainStore)
    , rules_(rules)
    , table_(table) {}

Guide::~Guide() = default;

void Guide::ShowMessage(const QString& text, const QString& /*animation*/, bool /*gesture*/) {
    if (text.trimmed().isEmpty() || tourRunning_) {
        return;
    }
    showInWindow(QString::fromStdString(firstAlternative(text.toStdString())), 0, false);
    if (table_) {
        table_->repaint();
    }
}

void Guide::ShowNotice(const QString& text, int number) {
    showInWindow(text, number, true);
}

void Guide::showInWindow(const QString& text, int messageId, bool allowDontShow) {
    // A second message never stacks a second modal window: the open one goes first.
    if (openWindow_) {
        openWindow_->reject();
    }
    MessageWindow window(mainStore_, rules_, table_);
    openWindow_ = &window;
    window.showText(text, messageId, allowDontShow);
    prompts_.exec(window);
}

} // namespace brelvan::app
