#include "app/settings/house_rules_window.h"

#include "app/help/help_key.h"
#include "app/settings/exact_edge_label.h"

#include "app/guide/guide.h"
#include "app/guide/help_image.h"
#include "app/settings/form_helpers.h"
#include "core/settings/house_rules.h"
#include "core/settings/setting_steps.h"
#include "core/settings/stored_names.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brelvan::app {

namespace {

constexpr std::array<const char*, 10> CheckBoxCaptions = {
    "Allow Double Down after splitting",
    "Allow Double Down on Soft Hands",
    "Allow Double Down on any number of cards",
    "Dealer Hits Soft 17",
    "Allow Resplitting of Aces",
    "Allow Drawing to Split Aces",
    "Six Cards Automatic Win",
    "Player Loses Ties",
    "Player Automatically Wins on BlackJack",
    "Insurance",
};

// The record's fields behind the check boxes, in the boxes' order.
std::array<bool*, 10> checkBoxFields(settings::Settings& r) {
    return {&r.houseRules.doubleAfterSplit,
            &r.houseRules.doubleSoft,
            &r.houseRules.doubleAnyNumberOfCards,
            &r.houseRules.dealerHitsSoft17,
            &r.houseRules.resplitAces,
            &r.houseRules.drawToSplitAces,
            &r.houseRules.sixCardWin,
            &r.houseRules.playerLosesTies,
            &r.houseRules.blackjackAutoWin,
            &r.houseRules.insurance};
}

template <class Field> int indexOf(Field value) {
    return static_cast<int>(value);
}

} // namespace

HouseRulesWindow::HouseRulesWindow(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , inForce_(parts_.rules)
    , advantage_(new QLabel(this))
    , exact_(new ExactEdgeLabel(this))
    , name_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmHouseRules"));
    installHelpKey(*this, help::HelpPage::HouseRules);
    setWindowTitle(QStringLiteral("House Rules"));
    auto button = [this](const QString& caption, const QString& tip, const char* name,
                         std::function<void()> action) {
        return guardedButton(*this, parts_.guide, caption, tip, name, std::move(action));
    };
    auto& r = parts_.rules;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(*this, QStringLiteral("House Rules")));
    name_->setObjectName(QStringLiteral("lblStrategyName"));
    advantage_->setObjectName(QStringLiteral("lblAdvantage"));
    advantage_->setToolTip(
        QStringLiteral("To see how this figure is calculated, see House Rules in Help."));
    QFont bold = advantage_->font();
    bold.setBold(true);
    advantage_->setFont(bold);
    layout->addWidget(name_);
    layout->addWidget(advantage_);
    layout->addWidget(exact_);

    auto* groups = new QGridLayout;
    groups->addWidget(optionGroup<3>(QStringLiteral("&Double Down"), "optDoubleDown",
                                     {"Any Value", "On 9, 10 or 11", "On 10 or 11"}, 1, doubleDown_,
                                     r.houseRules.doubleOn),
                      0, 0);
    groups->addWidget(optionGroup<4>(QStringLiteral("N&umber of Splits"), "OptNumSplits",
                                     {"One", "Two", "Three", "Four"}, 1, numSplits_,
                                     r.houseRules.maxSplits),
                      0, 1);
    groups->addWidget(optionGroup<2>(QStringLiteral("Split &Base"), "optSplitBase",
                                     {"Based on Value", "Based on Index"}, 1, splitBase_,
                                     r.houseRules.splitBy),
                      1, 0);
    groups->addWidget(optionGroup<3>(QStringLiteral("Dealer &Peeks"), "optDealerPeeks",
                                     {"Never", "Under Ace", "Under Ace and 10"}, 0, dealerPeeks_,
                                     r.houseRules.dealerPeeks),
                      1, 1);
    groups->addWidget(optionGroup<2>(QStringLiteral("Su&rrender"), "optSurrender",
                                     {"Never", "Late"}, 1, surrender_, r.houseRules.surrender),
                      2, 0);
    groups->addWidget(optionGroup<3>(QStringLiteral("Side Be&ts"), "OptSideBet",
                                     {"Off", "Super 7's", "Over/Under 13"}, 1, sideBet_,
                                     r.houseRules.sideBet),
                      2, 1);
    groups->addWidget(generalRules(), 0, 2, 3, 1);
    layout->addLayout(groups);

    auto* commands = new QHBoxLayout;
    commands->addWidget(helpImage(*this, guide::HelpDialog::HouseRules, parts_.guide));
    commands->addWidget(button(QStringLiteral("Ope&n"), QStringLiteral("Load Saved House Rules."),
                               "cmdLoad", [this] { openHouseRules(); }));
    commands->addWidget(button(QStringLiteral("&Save as..."),
                               QStringLiteral("Save Current House Rules"), "cmdSave",
                               [this] { saveHouseRules(); }));
    commands->addStretch();
    commands->addWidget(button(QStringLiteral("&OK"), {}, "cmdOK", [this] {
        saveValues();
        parts_.file.recordChoice(parts_.stores.main, parts_.rules.selections.houseRulesFile,
                                 inForce_.selections.houseRulesFile);
        accept();
    }));
    commands->addWidget(button(QStringLiteral("&Cancel"), {}, "cmdCancel", [this] { reject(); }));
    layout->addLayout(commands);
    load_ = findChild<QPushButton*>(QStringLiteral("cmdLoad"));
    save_ = findChild<QPushButton*>(QStringLiteral("cmdSave"));
    ok_ = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    cancel_ = findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ok_->setDefault(true);

    showRules();
    if (parts_.roundInPlay) {
        showReadOnly();
    }
}

void HouseRulesWindow::showReadOnly() {
    roundNote_ = new QLabel(
        QStringLiteral("A round is in play: the house rules can be changed when it is over."),
        this);
    roundNote_->setObjectName(QStringLiteral("lblRoundInPlay"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, roundNote_);
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->setEnabled(false);
    }
    load_->setEnabled(false);
    // Keys that would change a rule reach nothing; Return and Space close the window.
    ok_->setFocus();
}

template <std::size_t N, class Field>
QGroupBox* HouseRulesWindow::optionGroup(const QString& caption, const char* name,
                                         const std::array<const char*, N>& captions, int firstIndex,
                                         std::array<QRadioButton*, N>& buttons, Field& field) {
    auto* group = new QGroupBox(caption, this);
    auto* column = new QVBoxLayout(group);
    for (std::size_t i = 0; i < N; ++i) {
        const int index = firstIndex + static_cast<int>(i);
        auto* button = new QRadioButton(QString::fromLatin1(captions[i]), group);
        button->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index));
        column->addWidget(button);
        buttons[i] = button;
        connect(button, &QRadioButton::toggled, this, [this, index, &field](bool on) {
            if (on && !loading_) {
                field = static_cast<Field>(index);
                showEstimate();
            }
        });
    }
    return group;
}

QGroupBox* HouseRulesWindow::generalRules() {
    auto* group = new QGroupBox(QStringLiteral("&General Rules"), this);
    auto* column = new QVBoxLayout(group);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(CheckBoxCaptions[i]), group);
        box->setObjectName(QStringLiteral("chkOptions%1").arg(i));
        column->addWidget(box);
        options_[i] = box;
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!loading_) {
                readCheckBoxes();
                showEstimate();
            }
        });
    }
    return group;
}

void HouseRulesWindow::bindStore() {
    parts_.stores.houseRules.init(
        parts_.folder.chosenOrMain(parts_.rules.selections.houseRulesFile));
}

void HouseRulesWindow::loadValues() {
    bindStore();
    settings::SettingSteps steps(fault_tag::HouseRulesLoad);
    settings::readHouseRuleKeys(steps, parts_.stores.houseRules, parts_.rules);
    // The table never deals the hole card face up or leaves it out.
    parts_.rules.houseRules.noHoleCard = false;
    parts_.rules.houseRules.holeCardFaceUp = false;
    showRules();
    steps.reportProblems();
}

void HouseRulesWindow::showRules() {
    loading_ = true;
    name_->setText(QString::fromStdString(
        settings::houseRulesNameLine(parts_.rules.selections.houseRulesFile)));
    showControls();
    showEstimate();
    loading_ = false;
}

void HouseRulesWindow::showControls() {
    const auto& r = parts_.rules;
    doubleDownButton(indexOf(r.houseRules.doubleOn))->setChecked(true);
    splitsButton(r.houseRules.maxSplits)->setChecked(true);
    splitBaseButton(indexOf(r.houseRules.splitBy))->setChecked(true);
    dealerPeeksButton(indexOf(r.houseRules.dealerPeeks))->setChecked(true);
    surrenderButton(indexOf(r.houseRules.surrender))->setChecked(true);
    sideBetButton(indexOf(r.houseRules.sideBet))->setChecked(true);
    const auto fields = checkBoxFields(parts_.rules);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i]->setChecked(*fields[i]);
    }
}

void HouseRulesWindow::readCheckBoxes() {
    const auto fields = checkBoxFields(parts_.rules);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        *fields[i] = options_[i]->isChecked();
    }
}

void HouseRulesWindow::showEstimate() {
    advantage_->setText(QString::fromStdString(
        settings::advantageLine(parts_.rules.houseRules, parts_.rules.options.decks)));
    exact_->recompute(parts_.rules);
}

void HouseRulesWindow::saveValues() {
    guarded(fault_tag::HouseRulesApply, [&] {
        // The controls and the record agree: every change went into the record at once.
        readCheckBoxes();
        bindStore();
        settings::writeHouseRuleKeys(parts_.stores.houseRules, parts_.rules);
        showEstimate();
    });
}

void HouseRulesWindow::openHouseRules() {
    guarded(fault_tag::HouseRulesOpenFile, [&] {
        const std::filesystem::path chosen = parts_.file.chooseToOpen();
        if (chosen.empty()) {
            return;
        }
        parts_.rules.selections.houseRulesFile = chosen;
        loadValues();
    });
}

void HouseRulesWindow::saveHouseRules() {
    guarded(fault_tag::HouseRulesSaveFile, [&] {
        const std::filesystem::path chosen = parts_.file.chooseToSave();
        if (chosen.empty()) {
            return;
        }
        parts_.rules.selections.houseRulesFile = chosen;
        saveValues();
        name_->setText(QString::fromStdString(settings::houseRulesNameLine(chosen)));
    });
}

void HouseRulesWindow::reject() {
    settings::copyHouseRules(inForce_, parts_.rules);
    bindStore();
    QDialog::reject();
}

void HouseRulesWindow::done(int result) {
    // After Cancel the rules on the table are the ones it shows already.
    if (result == Accepted) {
        emit rulesApplied();
    }
    QDialog::done(result);
}

} // namespace brelvan::app
