#pragma once

#include "app/guide/help_image.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace brelvan::app {

class ShadowLabel;
class UserPrompts;

// frmStakeCalculator: the money a trip needs and the chance of losing all of it.
class StakeCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    // `help`: the guide's help on this window; none: the help image does nothing.
    StakeCalculatorDialog(UserPrompts& prompts, std::function<bool()> guideBusy,
                          HelpRequest help = {}, QChar decimalSeparator = QLatin1Char('.'),
                          QWidget* parent = nullptr);

    QLineEdit* txtHours() const { return txtHours_; }
    QLineEdit* txtDays() const { return txtDays_; }
    QLineEdit* txtMaxBet() const { return txtMaxBet_; }
    QLineEdit* txtMaxBetPercentage() const { return txtMaxBetPercentage_; }
    QLineEdit* txtExpectation() const { return txtExpectation_; }
    QPushButton* cmdCalculate() const { return cmdCalculate_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    ShadowLabel* lblRuin() const { return lblRuin_; }
    ShadowLabel* lblStake() const { return lblStake_; }

    void Calculate();

private:
    QString numberText(const QLineEdit* box) const;

    UserPrompts& prompts_;
    std::function<bool()> guideBusy_;
    QChar decimalSeparator_;
    QLineEdit* txtHours_;
    QLineEdit* txtDays_;
    QLineEdit* txtMaxBet_;
    QLineEdit* txtMaxBetPercentage_;
    QLineEdit* txtExpectation_;
    QPushButton* cmdCalculate_;
    QPushButton* cmdCancel_;
    ShadowLabel* lblRuin_;
    ShadowLabel* lblStake_;
};

} // namespace brelvan::app
