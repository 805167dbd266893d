#include "app/players/bank_window.h"

#include "app/help/help_key.h"
#include "app/players/currency_text.h"
#include "app/players/gambler_dialog.h"
#include "app/presentation/shadow_label.h"
#include "app/services/user_prompts.h"
#include "app/settings/form_helpers.h"
#include "core/players/player_record.h"
#include "core/settings/player_name_rules.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"
#include "core/settings/stored_names.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace brelvan::app {

namespace {

using players::PlayerRecord;
using players::PlayerSection;
using players::readPlayerRecord;
using players::ResetBalance;
using players::ResetStake;

// The statistics labels that blanking shows as "0".
const char* const CountLabels[] = {"lblHands",       "lblWins",       "lblLosses",  "lblPushes",
                                   "lblBlackJacks",  "lblSurrenders", "lblBalance", "lblStake",
                                   "lblBalanceHigh", "lblBalanceLow"};
const char* const SideBetAmountLabels[] = {"lblS7WinAmount", "lblS7LossAmount", "lblOUWinAmount",
                                           "lblOULossAmount"};
const char* const SideBetPercentLabels[] = {"lblS7WinPercent", "lblS7LossPercent",
                                            "lblOUWinPercent", "lblOULossPercent"};

double share(std::int32_t part, std::int32_t total) {
    return total == 0 ? 0.0 : static_cast<double>(part) / total;
}

// A count with its share, the share always with two integer digits: "1 (05.00%)".
QString countWithShare(std::int32_t count, std::int32_t total) {
    return QStringLiteral("%1 (%2%)")
        .arg(count)
        .arg(share(count, total) * 100, 5, 'f', 2, QLatin1Char('0'));
}

QString wholePercent(std::int32_t part, std::int32_t total) {
    return QString::number(qRound(share(part, total) * 100)) + QLatin1Char('%');
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return button;
}

} // namespace

BankWindow::BankWindow(Parts parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , parts_(std::move(parts))
    , roster_(parts_.stores, parts_.folder) {
    setObjectName(QStringLiteral("frmBank"));
    installHelpKey(*this, help::HelpPage::Bank);
    setWindowTitle(QStringLiteral("Bank/Player Statistics"));
    buildWindow();
    loadPlayers();
}

ShadowLabel* BankWindow::label(const QString& name) const {
    const auto found = labels_.find(name);
    return found == labels_.end() ? nullptr : found->second;
}

void BankWindow::setLabel(const char* name, const QString& text) {
    if (ShadowLabel* shown = label(QLatin1String(name))) {
        shown->setText(text);
    }
}

// The selected player's statistics, white captions beside their values.
QWidget* BankWindow::buildStatisticsPanel() {
    QWidget* panel = newShadowPanel(QStringLiteral("picStatistics"), this);
    auto* grid = new QGridLayout(panel);
    int row = 0;
    auto heading = [&](const QString& text) {
        auto* shown = new ShadowLabel(text, panel);
        shown->setColour(Qt::white);
        grid->addWidget(shown, row++, 0, 1, 5);
    };
    auto value = [&](const char* name, int column, int span = 1) {
        auto* shown = new ShadowLabel(QString(), panel);
        shown->setObjectName(QLatin1String(name));
        shown->setMinimumSize(fontMetrics().horizontalAdvance(QStringLiteral("$1,000,000.00")),
                              fontMetrics().height() + 4);
        labels_[QLatin1String(name)] = shown;
        grid->addWidget(shown, row, column, 1, span);
    };
    auto caption = [&](const QString& text) {
        auto* shown = new ShadowLabel(text, panel);
        shown->setColour(Qt::white);
        return shown;
    };
    auto line = [&](const QString& text, const char* name) {
        grid->addWidget(caption(text), row, 0);
        value(name, 1, 4);
        ++row;
    };

    heading(QStringLiteral("Player's Statistics:"));
    line(QStringLiteral("Name:"), "lblName");
    heading(QStringLiteral("Statistics:"));
    line(QStringLiteral("Hands:"), "lblHands");
    line(QStringLiteral("Wins:"), "lblWins");
    line(QStringLiteral("Losses:"), "lblLosses");
    line(QStringLiteral("Pushes:"), "lblPushes");
    line(QStringLiteral("BlackJacks:"), "lblBlackJacks");
    line(QStringLiteral("Surrenders:"), "lblSurrenders");
    heading(QStringLiteral("Bank:"));
    line(QStringLiteral("Balance:"), "lblBalance");
    line(QStringLiteral("Stake:"), "lblStake");
    line(QStringLiteral("Balance High:"), "lblBalanceHigh");
    line(QStringLiteral("Balance Low:"), "lblBalanceLow");
    heading(QStringLiteral("Side Bets:"));
    int column = 1;
    for (const char* text : {"Won $", "%", "Lost $", "%"}) {
        grid->addWidget(caption(QLatin1String(text)), row, column++);
    }
    ++row;
    const std::pair<const char*, const char*> sideBets[] = {{"Super Sevens:", "S7"},
                                                            {"Over/Under 13:", "OU"}};
    for (const auto& [text, prefix] : sideBets) {
        grid->addWidget(caption(QLatin1String(text)), row, 0);
        column = 1;
        for (const char* part : {"WinAmount", "WinPercent", "LossAmount", "LossPercent"}) {
            const QByteArray name = QByteArray("lbl") + prefix + part;
            auto* amount = new ShadowLabel(QString(), panel);
            amount->setObjectName(QString::fromLatin1(name));
            amount->setMinimumSize(fontMetrics().horizontalAdvance(QStringLiteral("$100000")),
                                   fontMetrics().height() + 4);
            labels_[QString::fromLatin1(name)] = amount;
            grid->addWidget(amount, row, column++);
        }
        ++row;
    }
    return panel;
}

void BankWindow::buildWindow() {
    QWidget* panel = buildStatisticsPanel();
    playerList_ = new QListWidget(this);
    playerList_->setObjectName(QStringLiteral("lstNames"));
    connect(playerList_, &QListWidget::itemClicked, this, &BankWindow::selectPlayer);

    newButton_ =
        makeButton(this, "cmdNew", QStringLiteral("&New"), QStringLiteral("Create a New Player."));
    deleteButton_ = makeButton(this, "cmdDelete", QStringLiteral("&Delete"),
                               QStringLiteral("Delete the currently selected Player."));
    stakeButton_ =
        makeButton(this, "cmdStake", QStringLiteral("&Stakes..."),
                   QStringLiteral("Enter how much money you want to bring to the Table."));
    resetButton_ = makeButton(this, "cmdReset", QStringLiteral("&Reset Player"),
                              QStringLiteral("Reset the Current Player's Statistics."));
    okButton_ = makeButton(this, "cmdOK", QStringLiteral("&OK"), {});
    okButton_->setDefault(true);
    connect(newButton_, &QPushButton::clicked, this, &BankWindow::newPlayer);
    connect(deleteButton_, &QPushButton::clicked, this, &BankWindow::deletePlayer);
    connect(stakeButton_, &QPushButton::clicked, this, &BankWindow::changeStake);
    connect(resetButton_, &QPushButton::clicked, this, &BankWindow::resetPlayerStatistics);
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* players = new QVBoxLayout;
    auto* playersLabel = new QLabel(QStringLiteral("&Players:"), this);
    playersLabel->setBuddy(playerList_);
    players->addWidget(playersLabel);
    players->addWidget(playerList_);
    auto* body = new QHBoxLayout;
    body->addLayout(players);
    body->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::Bank, parts_.help));
    for (QPushButton* button : {newButton_, deleteButton_, stakeButton_, resetButton_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Add, Remove Players...Change Stakes and View Statistics Below..."), this));
    layout->addLayout(body);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BankWindow::loadPlayers() {
    guarded(fault_tag::BankListPlayers, [&] {
        clearStatistics();
        playerList_->clear();
        opening_ = {roster_.currentName(), parts_.table.stake(), parts_.table.tableMoney()};
        openingPlayer_ = QString::fromStdString(opening_.player);
        for (const std::string& name : roster_.names()) {
            playerList_->addItem(QString::fromStdString(name));
        }
        if (playerList_->count() == 0) {
            return;
        }
        selectListItem(*playerList_, openingPlayer_);
        if (!playerList_->currentItem()) {
            playerList_->setCurrentRow(0);
            selectPlayer(playerList_->item(0));
        }
    });
}

QString BankWindow::selectedName() const {
    const QListWidgetItem* item = playerList_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void BankWindow::selectPlayer(QListWidgetItem* item) {
    if (!item) {
        return;
    }
    const std::string name = item->text().toStdString();
    if (parts_.rules.selections.debug && name.empty()) {
        parts_.prompts.message(this, QStringLiteral("Current Gambler is nothing"),
                               QStringLiteral("Yikes!"), UserPrompts::Icon::Information);
    }
    roster_.select(name);
    showPlayerStatistics();
}

void BankWindow::showPlayerStatistics() {
    bool read = true;
    const bool finished = guarded(fault_tag::BankShowStatistics, [&] {
        if (!parts_.stores.player) {
            return;
        }
        // A damaged file has been told of; its statistics are not shown.
        const std::optional<PlayerRecord> record = readPlayerRecord(*parts_.stores.player);
        read = record.has_value();
        if (!read) {
            return;
        }
        const PlayerRecord& r = *record;
        const std::int32_t total = r.settledHands();
        const std::int32_t sevens = r.s7Wins + r.s7Losses;
        const std::int32_t overUnder = r.ouWins + r.ouLosses;
        setLabel("lblName", QString::fromStdString(r.name));
        setLabel("lblHands", QString::number(total));
        setLabel("lblWins", countWithShare(r.wins, total));
        setLabel("lblLosses", countWithShare(r.losses, total));
        setLabel("lblPushes", countWithShare(r.pushes, total));
        setLabel("lblBlackJacks", countWithShare(r.blackJacks, total));
        setLabel("lblSurrenders", countWithShare(r.surrenders, total));
        setLabel("lblBalance", currencyText(r.currentBalance));
        setLabel("lblStake", currencyText(r.currentStake));
        setLabel("lblBalanceHigh", currencyText(r.balanceHigh));
        setLabel("lblBalanceLow", currencyText(r.balanceLow));
        setLabel("lblS7WinAmount", QStringLiteral("$%1").arg(r.s7WinAmount));
        setLabel("lblS7LossAmount", QStringLiteral("$%1").arg(r.s7LossAmount));
        setLabel("lblOUWinAmount", QStringLiteral("$%1").arg(r.ouWinAmount));
        setLabel("lblOULossAmount", QStringLiteral("$%1").arg(r.ouLossAmount));
        setLabel("lblS7WinPercent", wholePercent(r.s7Wins, sevens));
        setLabel("lblS7LossPercent", wholePercent(r.s7Losses, sevens));
        setLabel("lblOUWinPercent", wholePercent(r.ouWins, overUnder));
        setLabel("lblOULossPercent", wholePercent(r.ouLosses, overUnder));
    });
    if (!finished || !read) {
        clearStatistics();
    }
}

void BankWindow::clearStatistics() {
    setLabel("lblName", QString());
    for (const char* name : CountLabels) {
        setLabel(name, QStringLiteral("0"));
    }
    // Side bets of no player read as none at all.
    for (const char* name : SideBetAmountLabels) {
        setLabel(name, QStringLiteral("$0"));
    }
    for (const char* name : SideBetPercentLabels) {
        setLabel(name, QStringLiteral("0%"));
    }
}

void BankWindow::newPlayer() {
    if (parts_.guide.busy()) {
        return;
    }
    guarded(fault_tag::BankNewPlayer, [&] {
        GamblerDialog dialog(parts_.prompts, roster_, this);
        dialog.editMode = GamblerDialog::NewPlayer;
        parts_.prompts.exec(dialog);
        if (!dialog.okClicked) {
            return;
        }
        const std::string name = dialog.gamblersName.toStdString();
        if (!settings::isSafePlayerName(name)) {
            throw Fault(fault_code::InvalidCall, "Invalid player name: " + name);
        }
        playerList_->addItem(dialog.gamblersName);
        roster_.add(name, dialog.balance, dialog.stake);
        showPlayerStatistics();
        selectListItem(*playerList_, dialog.gamblersName);
    });
}

void BankWindow::changeStake() {
    if ((parts_.guide.busy()) || selectedName().isEmpty() || !parts_.stores.player) {
        return;
    }
    guarded(fault_tag::BankChangeStake, [&] {
        const std::optional<PlayerRecord> record = readPlayerRecord(*parts_.stores.player);
        if (!record) {
            return;
        }
        const PlayerRecord& r = *record;
        GamblerDialog dialog(parts_.prompts, roster_, this);
        dialog.editMode = GamblerDialog::ChangeStake;
        dialog.gamblersName = QString::fromStdString(r.name);
        dialog.balance = r.currentBalance;
        // Stakes above 1000 are offered as 1000.
        dialog.stake = std::min(r.currentStake, 1000);
        dialog.balanceEdit()->setEnabled(r.currentBalance == 0);
        dialog.nameEdit()->setEnabled(false);
        parts_.prompts.exec(dialog);
        if (dialog.okClicked) {
            parts_.stores.player->saveSettings(PlayerSection, {{"CurrentStake", dialog.stake},
                                                               {"CurrentBalance", dialog.balance}});
            parts_.table.bankChanged(dialog.balance, dialog.stake);
        }
    });
    showPlayerStatistics();
}

void BankWindow::deletePlayer() {
    const QString name = selectedName();
    if ((parts_.guide.busy()) || name.isEmpty()) {
        return;
    }
    guarded(fault_tag::BankDeletePlayer, [&] {
        if (!parts_.prompts.askYesNo(this,
                                     QStringLiteral("Are you sure you want to delete this Player?\n"
                                                    "All statistics will be lost."),
                                     AttentionTitle, UserPrompts::Default::No)) {
            return;
        }
        delete playerList_->takeItem(playerList_->currentRow());
        playerList_->clearSelection();
        roster_.remove(name.toStdString());
        clearStatistics();
    });
}

void BankWindow::resetPlayerStatistics() {
    const QString name = selectedName();
    if ((parts_.guide.busy()) || name.isEmpty()) {
        return;
    }
    guarded(fault_tag::BankResetStatistics, [&] {
        if (!parts_.prompts.askYesNo(
                this,
                QStringLiteral("Are you sure you want to reset all statistics for %1?\n"
                               "The bank balance goes back to %2 and the stake to %3.")
                    .arg(name, currencyText(ResetBalance), currencyText(ResetStake)),
                AttentionTitle, UserPrompts::Default::No)) {
            return;
        }
        roster_.reset(name.toStdString());
        clearStatistics();
        setLabel("lblName", name);
        setLabel("lblBalance", currencyText(ResetBalance));
        setLabel("lblStake", currencyText(ResetStake));
        setLabel("lblBalanceHigh", currencyText(ResetBalance));
        setLabel("lblBalanceLow", currencyText(ResetBalance));
        for (const char* label : SideBetAmountLabels) {
            setLabel(label, QStringLiteral("0"));
        }
        for (const char* label : SideBetPercentLabels) {
            setLabel(label, QStringLiteral("0"));
        }
        statisticsReset_ = true;
    });
}

bool BankWindow::mayClose() {
    if (parts_.guide.busy()) {
        return true;
    }
    const QString selected = selectedName();
    const players::BankAtClose now{
        parts_.stores.player.has_value(),
        selected.toStdString(),
        !playerList_->findItems(openingPlayer_, Qt::MatchExactly).isEmpty(),
        parts_.table.handInProgress(),
        statisticsReset_,
        parts_.table.tableMoney(),
    };
    switch (players::decideBankClosing(opening_, now, [this] { return storedStake(); })) {
    case players::BankClosing::AskForPlayer:
        if (parts_.prompts.askYesNo(
                this,
                QStringLiteral("You have no Current Player selected. \n"
                               "Statistics can't be saved if you have no Player selected.\n"
                               "Do you want to Select a Current Player now?"),
                AttentionTitle)) {
            return false;
        }
        break;
    case players::BankClosing::RefusePlayerChange:
        parts_.prompts.message(
            this,
            QStringLiteral("Sorry...You can't change players in the middle of a hand.  Please "
                           "switch back to %1 and \n finish the hand on the table first.")
                .arg(openingPlayer_),
            AttentionTitle, UserPrompts::Icon::Information);
        return false;
    case players::BankClosing::KeepGame:
        return true;
    case players::BankClosing::NewGame:
        break;
    }
    startsNewGame_ = true;
    return true;
}

std::int32_t BankWindow::storedStake() const {
    std::int32_t stake = 0;
    guarded(fault_tag::BankStoredStake, [&] {
        const std::optional<PlayerRecord> record = readPlayerRecord(*parts_.stores.player);
        stake = record ? record->currentStake : 0;
    });
    return stake;
}

void BankWindow::reject() {
    close();
}

void BankWindow::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // The new game gives up the hand on the table: it has been settled here.
    if (startsNewGame_ && parts_.table.handInProgress()) {
        parts_.table.skipFinishHandQuestion();
    }
    event->accept();
    done(startsNewGame_ ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace brelvan::app
