#pragma once

#include "app/guide/help_image.h"
#include "core/guide/guide_state.h"

#include <QDialog>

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
    // While `guide` speaks the buttons do nothing.
    StakeCalculatorDialog(UserPrompts& prompts, const guide::GuideState& guide,
                          HelpRequest help = {}, QChar decimalSeparator = QLatin1Char('.'),
                          QWidget* parent = nullptr);

    QLineEdit* hoursEdit() const { return hoursEdit_; }
    QLineEdit* daysEdit() const { return daysEdit_; }
    QLineEdit* maxBetEdit() const { return maxBetEdit_; }
    QLineEdit* maxBetPercentageEdit() const { return maxBetPercentageEdit_; }
    QLineEdit* expectationEdit() const { return expectationEdit_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    ShadowLabel* ruinLabel() const { return ruinLabel_; }
    ShadowLabel* stakeLabel() const { return stakeLabel_; }

    void calculate();

private:
    QString numberText(const QLineEdit* box) const;

    UserPrompts& prompts_;
    const guide::GuideState& guide_;
    QChar decimalSeparator_;
    QLineEdit* hoursEdit_;
    QLineEdit* daysEdit_;
    QLineEdit* maxBetEdit_;
    QLineEdit* maxBetPercentageEdit_;
    QLineEdit* expectationEdit_;
    QPushButton* calculateButton_;
    QPushButton* cancelButton_;
    ShadowLabel* ruinLabel_;
    ShadowLabel* stakeLabel_;
};

} // namespace brelvan::app
