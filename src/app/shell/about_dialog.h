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

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdSysInfo() const { return cmdSysInfo_; }

    void StartSysInfo();

private:
    UserPrompts& prompts_;
    QList<QStringList> systemInfoPrograms_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QPushButton* cmdOK_;
    QPushButton* cmdSysInfo_;
};

} // namespace brelvan::app
