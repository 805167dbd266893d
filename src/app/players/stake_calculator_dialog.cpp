#include "app/players/stake_calculator_dialog.h"

#include "app/help/help_key.h"
#include "app/players/currency_text.h"
#include "app/presentation/shadow_label.h"
#include "app/services/user_prompts.h"
#include "app/settings/form_helpers.h"
#include "app/settings/key_filter_box.h"
#include "core/players/stake_calculator.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace brelvan::app {

namespace {

QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength, const char* tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setToolTip(QString::fromUtf8(tip));
    return box;
}

ShadowLabel* makeOutput(QWidget* parent, const char* name, const QString& text) {
    auto* label = new ShadowLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setColour(QColor(0, 0, 128));
    label->setMinimumSize(label->fontMetrics().horizontalAdvance(QStringLiteral("$999,999,999.00")),
                          label->fontMetrics().height() + 4);
    return label;
}

} // namespace

StakeCalculatorDialog::StakeCalculatorDialog(UserPrompts& prompts, const guide::GuideState& guide,
                                             HelpRequest help, QChar decimalSeparator,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , prompts_(prompts)
    , guide_(guide)
    , decimalSeparator_(decimalSeparator) {
    setObjectName(QStringLiteral("frmStakeCalculator"));
    installHelpKey(*this, help::HelpPage::StakeCalculator);
    setWindowTitle(QStringLiteral("Trip Stake Calculator"));

    hoursEdit_ = makeBox(this, "txtHours", 2, "Enter how many hours per day you will play.");
    daysEdit_ = makeBox(this, "txtDays", 3, "Enter the number of days in your trip.");
    maxBetEdit_ = makeBox(this, "txtMaxBet", 5,
                          "If you plan on betting between $5 and $25 per hand, enter $25 here.");
    maxBetPercentageEdit_ = makeBox(this, "txtMaxBetPercentage", 5,
                                    "Enter the percentage as a whole number.  e.g. 40%");
    expectationEdit_ =
        makeBox(this, "txtExpectation", 5, "Enter Players Expectation here. eg 1.67%");
    filterKeys(*hoursEdit_, BoxKeys::WholeNumber, decimalSeparator_);
    filterKeys(*daysEdit_, BoxKeys::WholeNumber, decimalSeparator_);
    filterKeys(*maxBetEdit_, BoxKeys::WholeNumber, decimalSeparator_);
    filterKeys(*maxBetPercentageEdit_, BoxKeys::TwoDecimals, decimalSeparator_);
    filterKeys(*expectationEdit_, BoxKeys::TwoDecimals, decimalSeparator_);

    ruinLabel_ = makeOutput(this, "lblRuin", QStringLiteral("0%"));
    stakeLabel_ = makeOutput(this, "lblStake", QStringLiteral("$0"));

    calculateButton_ = new QPushButton(QStringLiteral("C&alculate"), this);
    calculateButton_->setObjectName(QStringLiteral("cmdCalculate"));
    calculateButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Close"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    connect(calculateButton_, &QPushButton::clicked, this, [this] {
        if (!guide_.busy()) {
            calculate();
        }
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (!guide_.busy()) {
            accept();
        }
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Hours Per Day of Play:"), hoursEdit_);
    form->addRow(QStringLiteral("Number of &Days:"), daysEdit_);
    form->addRow(QStringLiteral("&Maximum Bet:"), maxBetEdit_);
    form->addRow(QStringLiteral("Max Bet &Percentage:"), maxBetPercentageEdit_);
    form->addRow(QStringLiteral("&Expectation:"), expectationEdit_);
    form->addRow(QStringLiteral("Your Chance of Ruin is:"), ruinLabel_);
    form->addRow(QStringLiteral("Playing Stake Required:"), stakeLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::StakeCalculator, std::move(help)));
    buttons->addStretch();
    buttons->addWidget(calculateButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Calculate your Trip Stake.  For a detailed "
                                              "explanation see \"Trip Stake Calculator\" in Help."),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->parentWidget() == this && qobject_cast<QLineEdit*>(now)) {
            QTimer::singleShot(0, this, [] { selectAllOnFocus(); });
        }
    });
}

// The calculation reads decimals with a full stop, whatever the locale types.
QString StakeCalculatorDialog::numberText(const QLineEdit* box) const {
    QString text = box->text();
    return text.replace(decimalSeparator_, QLatin1Char('.'));
}

void StakeCalculatorDialog::calculate() {
    const players::TripStakeInputs inputs{
        numberText(hoursEdit_).toStdString(), numberText(daysEdit_).toStdString(),
        numberText(maxBetEdit_).toStdString(), numberText(maxBetPercentageEdit_).toStdString(),
        numberText(expectationEdit_).toStdString()};
    if (const auto refusal = players::validateTripStake(inputs)) {
        prompts_.message(this, QString::fromStdString(refusal->message), AttentionTitle,
                         UserPrompts::Icon::Information);
        QLineEdit* const boxes[] = {hoursEdit_, daysEdit_, maxBetEdit_, maxBetPercentageEdit_,
                                    expectationEdit_};
        QLineEdit* box = boxes[static_cast<int>(refusal->box)];
        if (refusal->emptyBox) {
            box->clear();
        }
        box->setFocus();
        return;
    }
    guarded(fault_tag::StakeCalculation, [&] {
        const players::TripStake result = players::calculateTripStake(inputs);
        stakeLabel_->setText(currencyText(result.stake));
        ruinLabel_->setText(QString::fromStdString(players::ruinText(result.ruin)));
    });
}

} // namespace brelvan::app
