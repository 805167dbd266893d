#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brelvan::players {
class PlayerRoster;
}

namespace brelvan::app {

class UserPrompts;

// frmGambler: a new player's name, balance and stake, or a new stake for an existing player.
class GamblerDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode : std::int16_t { ChangeStake = 1, NewPlayer = 2 };

    // A new player's name must not be taken in `roster` already.
    GamblerDialog(UserPrompts& prompts, const players::PlayerRoster& roster,
                  QWidget* parent = nullptr);

    // Set these before the dialog is shown.
    std::int16_t editMode = NewPlayer;
    QString gamblersName;
    std::int32_t balance = 0;
    std::int32_t stake = 0;
    bool okClicked = false;

    QLineEdit* nameEdit() const { return nameEdit_; }
    QLineEdit* balanceEdit() const { return balanceEdit_; }
    QLineEdit* stakeEdit() const { return stakeEdit_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    void onOkClicked();

    // The stake and balance limits of the dialog.
    static constexpr std::int32_t MaxStartingBalance = 1'000'000;
    static constexpr std::int32_t MaxStake = 10'000;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // False, with the message shown, when the name cannot be a player's name.
    bool checkName(const QString& name);
    void refuse(const QString& text, QLineEdit* emptyAndFocus = nullptr);

    UserPrompts& prompts_;
    const players::PlayerRoster& roster_;
    QLineEdit* nameEdit_;
    QLineEdit* stakeEdit_;
    QLineEdit* balanceEdit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

} // namespace brelvan::app
