#include "app/settings/key_filter_box.h"

#include "core/settings/key_filters.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace brelvan::app {

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit& box, BoxKeys keys, QChar decimalSeparator)
        : QObject(&box)
        , box_(box)
        , keys_(keys)
        , decimalSeparator_(decimalSeparator) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys without text (arrows, Home, ...) and control keys (backspace, paste) pass.
        if (typed.size() != 1 || typed.front().unicode() < 0x20) {
            return false;
        }
        const char32_t key = typed.front().unicode();
        const char32_t accepted = filter(key);
        if (accepted == key) {
            return false;
        }
        if (accepted != 0) {
            box_.insert(QString(QChar(static_cast<char16_t>(accepted))));
        }
        return true;
    }

private:
    char32_t filter(char32_t key) const {
        settings::TextBoxState state;
        state.text = box_.text().toStdU32String();
        const bool selected = box_.hasSelectedText();
        state.selectionStart = selected ? box_.selectionStart() : box_.cursorPosition();
        state.selectionLength = selected ? static_cast<int>(box_.selectedText().size()) : 0;
        switch (keys_) {
        case BoxKeys::Name:
            return settings::nameKeyFilter(state, key);
        case BoxKeys::WholeNumber:
            return settings::numericKeyFilter(key, state, false, std::nullopt,
                                              decimalSeparator_.unicode());
        case BoxKeys::TwoDecimals:
            return settings::numericKeyFilter(key, state, true, 2, decimalSeparator_.unicode());
        }
        return key;
    }

    QLineEdit& box_;
    BoxKeys keys_;
    QChar decimalSeparator_;
};

} // namespace

void filterKeys(QLineEdit& box, BoxKeys keys, QChar decimalSeparator) {
    box.installEventFilter(new KeyFilter(box, keys, decimalSeparator));
}

} // namespace brelvan::app
