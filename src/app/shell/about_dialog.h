#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace brelvan::app {

class UserPrompts;

// Names the program and its version; can start the desktop's system-information program.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // System-information programs tried in order: the program name, then its arguments.
    static QList<QStringList> defaultSystemInfoPrograms();

    AboutDialog(UserPrompts& prompts, QWidget* parent = nullptr,
                QList<QStringList> systemInfoPrograms = defaultSystemInfoPrograms());

    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* versionLabel() const { return versionLabel_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* systemInfoButton() const { return systemInfoButton_; }

    void startSysInfo();

private:
    UserPrompts& prompts_;
    QList<QStringList> systemInfoPrograms_;
    QLabel* titleLabel_;
    QLabel* versionLabel_;
    QPushButton* okButton_;
    QPushButton* systemInfoButton_;
};

} // namespace brelvan::app
