#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace brelvan::settings {
class IniFile;
struct Settings;
} // namespace brelvan::settings

namespace brelvan::app {

// The plain message window: the program's messages when no character speaks them, and the
// one-time notices with their "don't show again" box.
class MessageWindow : public QDialog {
    Q_OBJECT
public:
    // `MessageID` names the notice shown (1 Tours, 2 Colors, 3 Resolution, 4 NoSoundCard,
    // 5 NoCurrentPlayer), 0 for a plain message.
    MessageWindow(settings::IniFile& mainStore, settings::Settings& rules,
                  QWidget* parent = nullptr);

    void showText(const QString& text, int messageId, bool allowDontShow);

    QLabel* messageLabel() const { return messageLabel_; }
    QCheckBox* dontShowCheck() const { return dontShowCheck_; }
    QPushButton* okButton() const { return okButton_; }
    int messageId() const { return messageId_; }

private:
    void onOkClicked();

    settings::IniFile& mainStore_;
    settings::Settings& rules_;
    QLabel* messageLabel_;
    QCheckBox* dontShowCheck_;
    QPushButton* okButton_;
    int messageId_ = 0;
};

// The settings key of each notice in section "Messages", or nothing for other numbers.
const char* noticeKey(int messageId);

} // namespace brelvan::app
