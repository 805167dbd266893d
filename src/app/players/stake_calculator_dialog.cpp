#include "app/players/stake_calculator_dialog.h"

#include "app/help/help_key.h"
#include "app/players/currency_text.h"
#include "app/presentation/shadow_label.h"
#include "app/services/user_prompts.h"
#include "app/settings/form_helpers.h"
#include "app/settings/key_filter_box.h"
#include "core/players/stake_calculator.h"
#include "core/shell/fault.h"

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

StakeCalculatorDialog::StakeCalculatorDialog(UserPrompts& prompts, std::function<bool()> guideBusy,
                                             HelpRequest help, QChar decimalSeparator,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , prompts_(prompts)
    , guideBusy_(std::move(guideBusy))
    , decimalSeparator_(decimalSeparator) {
    setObjectName(QStringLiteral("frmStakeCalculator"));
    installHelpKey(*this, help::HelpPage::StakeCalculator);
    setWindowTitle(QStringLiteral("Trip Stake Calculator"));

    txtHours_ = makeBox(this, "txtHours", 2, "Enter how many hours per day you will play.");
    txtDays_ = makeBox(this, "txtDays", 3, "Enter the number of days in your trip.");
    txtMaxBet_ = makeBox(this, "txtMaxBet", 5,
                         "If you plan on betting between $5 and $25 per hand, enter $25 here.");
    txtMaxBetPercentage_ = makeBox(this, "txtMaxBetPercentage", 5,
                                   "Enter the percentage as a whole number.  e.g. 40%");
    txtExpectation_ =
        makeBox(this, "txtExpectation", 5, "Enter Players Expectation here. eg 1.67%");
    filterKeys(*txtHours_, BoxKeys::WholeNumber, decimalSeparator_);
    filterKeys(*txtDays_, BoxKeys::WholeNumber, decimalSeparator_);
    filterKeys(*txtMaxBet_, BoxKeys::WholeNumber, decimalSeparator_);
    filterKeys(*txtMaxBetPercentage_, BoxKeys::TwoDecimals, decimalSeparator_);
    filterKeys(*txtExpectation_, BoxKeys::TwoDecimals, decimalSeparator_);

    lblRuin_ = makeOutput(this, "lblRuin", QStringLiteral("0%"));
    lblStake_ = makeOutput(this, "lblStake", QStringLiteral("$0"));

    cmdCalculate_ = new QPushButton(QStringLiteral("C&alculate"), this);
    cmdCalculate_->setObjectName(QStringLiteral("cmdCalculate"));
    cmdCalculate_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCalculate_, &QPushButton::clicked, this, [this] {
        if (!guideBusy_ || !guideBusy_()) {
            Calculate();
        }
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        if (!guideBusy_ || !guideBusy_()) {
            accept();
        }
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Hours Per Day of Play:"), txtHours_);
    form->addRow(QStringLiteral("Number of &Days:"), txtDays_);
    form->addRow(QStringLiteral("&Maximum Bet:"), txtMaxBet_);
    form->addRow(QStringLiteral("Max Bet &Percentage:"), txtMaxBetPercentage_);
    form->addRow(QStringLiteral("&Expectation:"), txtExpectation_);
    form->addRow(QStringLiteral("Your Chance of Ruin is:"), lblRuin_);
    form->addRow(QStringLiteral("Playing Stake Required:"), lblStake_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::StakeCalculator, std::move(help)));
    buttons->addStretch();
    buttons->addWidget(cmdCalculate_);
    buttons->addWidget(cmdCancel_);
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
            QTimer::singleShot(0, this, [] { SelectAllOnFocus(); });
        }
    });
}

// The calculation reads decimals with a full stop, whatever the locale types.
QString StakeCalculatorDialog::numberText(const QLineEdit* box) const {
    QString text = box->text();
    return text.replace(decimalSeparator_, QLatin1Char('.'));
}

void StakeCalculatorDialog::Calculate() {
    const players::TripStakeInputs inputs{
        numberText(txtHours_).toStdString(), numberText(txtDays_).toStdString(),
        numberText(txtMaxBet_).toStdString(), numberText(txtMaxBetPercentage_).toStdString(),
        numberText(txtExpectation_).toStdString()};
    if (const auto refusal = players::validateTripStake(inputs)) {
        prompts_.message(this, QString::fromStdString(refusal->message), AttentionTitle,
                         UserPrompts::Icon::Information);
        QLineEdit* const boxes[] = {txtHours_, txtDays_, txtMaxBet_, txtMaxBetPercentage_,
                                    txtExpectation_};
        QLineEdit* box = boxes[static_cast<int>(refusal->box)];
        if (refusal->emptyBox) {
            box->clear();
        }
        box->setFocus();
        return;
    }
    guarded("frmStakeCalculator.Calculate", [&] {
        const players::TripStake result = players::CalculateTripStake(inputs);
        lblStake_->setText(currencyText(result.stake));
        lblRuin_->setText(QString::fromStdString(players::ruinText(result.ruin)));
    });
}

} // namespace brelvan::app
