#include "app/players/bank_window.h"

#include "app/help/help_key.h"
#include "app/players/currency_text.h"
#include "app/players/gambler_dialog.h"
#include "app/presentation/shadow_label.h"
#include "app/settings/form_helpers.h"
#include "app/shell/user_prompts.h"
#include "core/players/player_names.h"
#include "core/players/player_record.h"
#include "core/settings/file_ops.h"
#include "core/settings/player_name_rules.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"
#include "core/settings/stored_names.h"
#include "core/shell/fault.h"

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
#include <vector>

namespace brelvan::app {

namespace {

using players::PlayerRecord;
using players::PlayerSection;
using players::readPlayerRecord;
using players::ResetBalance;
using players::ResetStake;
using players::writeNewPlayer;
using players::writeResetPlayer;

constexpr const char* Gamblers = "Gamblers";
constexpr const char* CurrentGambler = "CurrentGambler";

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
    , parts_(parts) {
    setObjectName(QStringLiteral("frmBank"));
    installHelpKey(*this, help::HelpPage::Bank);
    setWindowTitle(QStringLiteral("Bank/Player Statistics"));
    buildWindow();
    Form_Load();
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

void BankWindow::buildWindow() {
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

    lstNames_ = new QListWidget(this);
    lstNames_->setObjectName(QStringLiteral("lstNames"));
    connect(lstNames_, &QListWidget::itemClicked, this, &BankWindow::selectPlayer);

    cmdNew_ =
        makeButton(this, "cmdNew", QStringLiteral("&New"), QStringLiteral("Create a New Player."));
    cmdDelete_ = makeButton(this, "cmdDelete", QStringLiteral("&Delete"),
                            QStringLiteral("Delete the currently selected Player."));
    cmdStake_ = makeButton(this, "cmdStake", QStringLiteral("&Stakes..."),
                           QStringLiteral("Enter how much money you want to bring to the Table."));
    cmdReset_ = makeButton(this, "cmdReset", QStringLiteral("&Reset Player"),
                           QStringLiteral("Reset the Current Player's Statistics."));
    cmdOK_ = makeButton(this, "cmdOK", QStringLiteral("&OK"), {});
    cmdOK_->setDefault(true);
    connect(cmdNew_, &QPushButton::clicked, this, &BankWindow::newPlayer);
    connect(cmdDelete_, &QPushButton::clicked, this, &BankWindow::deletePlayer);
    connect(cmdStake_, &QPushButton::clicked, this, &BankWindow::changeStake);
    connect(cmdReset_, &QPushButton::clicked, this, &BankWindow::ResetPlayerStats);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);

    auto* players = new QVBoxLayout;
    auto* playersLabel = new QLabel(QStringLiteral("&Players:"), this);
    playersLabel->setBuddy(lstNames_);
    players->addWidget(playersLabel);
    players->addWidget(lstNames_);
    auto* body = new QHBoxLayout;
    body->addLayout(players);
    body->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::Bank, parts_.help));
    for (QPushButton* button : {cmdNew_, cmdDelete_, cmdStake_, cmdReset_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Add, Remove Players...Change Stakes and View Statistics Below..."), this));
    layout->addLayout(body);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BankWindow::Form_Load() {
    guarded("frmBank.Form_Load", [&] {
        ClearStats();
        lstNames_->clear();
        auto& player = parts_.stores.player;
        openingPlayer_ =
            player ? QString::fromStdString(player->GetSetting(PlayerSection, "Name", "None"))
                   : QString();
        openingStake_ = parts_.table.stake();
        openingTableMoney_ = parts_.table.tableMoney();

        // Entries that could not name a file in the Data folder are not players.
        std::vector<settings::SettingEntry> entries;
        parts_.stores.main.GetSectionEntries(Gamblers, entries);
        for (const auto& entry : entries) {
            if (settings::isSafePlayerName(entry.key)) {
                lstNames_->addItem(QString::fromStdString(entry.key));
            }
        }
        if (lstNames_->count() == 0) {
            return;
        }
        SelectListItem(*lstNames_, openingPlayer_);
        if (!lstNames_->currentItem()) {
            lstNames_->setCurrentRow(0);
            selectPlayer(lstNames_->item(0));
        }
    });
}

QString BankWindow::selectedName() const {
    const QListWidgetItem* item = lstNames_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

std::filesystem::path BankWindow::playerFile(const std::string& name) const {
    return parts_.folder.resolveStored("\\DATA\\" + name + ".GAM");
}

void BankWindow::bindPlayer(const std::string& name) {
    parts_.stores.player.emplace(playerFile(name));
}

void BankWindow::removePlayerFile(const std::string& name) const {
    const std::filesystem::path file = playerFile(name);
    if (settings::FileExists(file)) {
        std::filesystem::remove(file);
    }
}

bool BankWindow::playerExists(const std::string& name) const {
    std::vector<settings::SettingEntry> entries;
    parts_.stores.main.GetSectionEntries(Gamblers, entries);
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.key);
    }
    // The stored path is matched without regard to case, as the file system may do.
    return players::nameTaken(name, names) || settings::FileExists(playerFile(name));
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
    bindPlayer(name);
    parts_.stores.main.SaveSetting(CurrentGambler, CurrentGambler, name);
    GetPlayerStats();
}

void BankWindow::GetPlayerStats() {
    bool read = true;
    const bool finished = guarded("frmBank.GetPlayerStats", [&] {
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
        const std::int32_t sevens = r.S7Wins + r.S7Losses;
        const std::int32_t overUnder = r.OUWins + r.OULosses;
        setLabel("lblName", QString::fromStdString(r.Name));
        setLabel("lblHands", QString::number(total));
        setLabel("lblWins", countWithShare(r.Wins, total));
        setLabel("lblLosses", countWithShare(r.Losses, total));
        setLabel("lblPushes", countWithShare(r.Pushes, total));
        setLabel("lblBlackJacks", countWithShare(r.BlackJacks, total));
        setLabel("lblSurrenders", countWithShare(r.Surrenders, total));
        setLabel("lblBalance", currencyText(r.CurrentBalance));
        setLabel("lblStake", currencyText(r.CurrentStake));
        setLabel("lblBalanceHigh", currencyText(r.BalanceHigh));
        setLabel("lblBalanceLow", currencyText(r.BalanceLow));
        setLabel("lblS7WinAmount", QStringLiteral("$%1").arg(r.S7_WinAmount));
        setLabel("lblS7LossAmount", QStringLiteral("$%1").arg(r.S7_LossAmount));
        setLabel("lblOUWinAmount", QStringLiteral("$%1").arg(r.OU_WinAmount));
        setLabel("lblOULossAmount", QStringLiteral("$%1").arg(r.OU_LossAmount));
        setLabel("lblS7WinPercent", wholePercent(r.S7Wins, sevens));
        setLabel("lblS7LossPercent", wholePercent(r.S7Losses, sevens));
        setLabel("lblOUWinPercent", wholePercent(r.OUWins, overUnder));
        setLabel("lblOULossPercent", wholePercent(r.OULosses, overUnder));
    });
    if (!finished || !read) {
        ClearStats();
    }
}

void BankWindow::ClearStats() {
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
    if (parts_.guideBusy && parts_.guideBusy()) {
        return;
    }
    guarded("frmBank.cmdNew", [&] {
        GamblerDialog dialog(
            parts_.prompts, [this](const std::string& name) { return playerExists(name); }, this);
        dialog.EditMode = GamblerDialog::NewPlayer;
        parts_.prompts.exec(dialog);
        if (!dialog.OKClicked) {
            return;
        }
        const std::string name = dialog.GamblersName.toStdString();
        if (!settings::isSafePlayerName(name)) {
            throw Fault(fault_code::InvalidCall, "Invalid player name: " + name);
        }
        lstNames_->addItem(dialog.GamblersName);
        parts_.stores.main.SaveSections(
            {{CurrentGambler, {{CurrentGambler, name}}}, {Gamblers, {{name, name}}}});
        bindPlayer(name);
        writeNewPlayer(*parts_.stores.player, name, dialog.Balance, dialog.Stake);
        GetPlayerStats();
        SelectListItem(*lstNames_, dialog.GamblersName);
    });
}

void BankWindow::changeStake() {
    if ((parts_.guideBusy && parts_.guideBusy()) || selectedName().isEmpty() ||
        !parts_.stores.player) {
        return;
    }
    guarded("frmBank.cmdStake", [&] {
        const std::optional<PlayerRecord> record = readPlayerRecord(*parts_.stores.player);
        if (!record) {
            return;
        }
        const PlayerRecord& r = *record;
        GamblerDialog dialog(parts_.prompts, {}, this);
        dialog.EditMode = GamblerDialog::ChangeStake;
        dialog.GamblersName = QString::fromStdString(r.Name);
        dialog.Balance = r.CurrentBalance;
        // Stakes above 1000 are offered as 1000.
        dialog.Stake = std::min(r.CurrentStake, 1000);
        dialog.txtBalance()->setEnabled(r.CurrentBalance == 0);
        dialog.txtName()->setEnabled(false);
        parts_.prompts.exec(dialog);
        if (dialog.OKClicked) {
            parts_.stores.player->SaveSettings(PlayerSection, {{"CurrentStake", dialog.Stake},
                                                               {"CurrentBalance", dialog.Balance}});
            parts_.table.bankChanged(dialog.Balance, dialog.Stake);
        }
    });
    GetPlayerStats();
}

void BankWindow::deletePlayer() {
    const QString name = selectedName();
    if ((parts_.guideBusy && parts_.guideBusy()) || name.isEmpty()) {
        return;
    }
    guarded("frmBank.cmdDelete", [&] {
        if (!parts_.prompts.askYesNo(this,
                                     QStringLiteral("Are you sure you want to delete this Player?\n"
                                                    "All statistics will be lost."),
                                     AttentionTitle, UserPrompts::Default::No)) {
            return;
        }
        const std::string player = name.toStdString();
        parts_.stores.main.DeleteSetting(Gamblers, player);
        delete lstNames_->takeItem(lstNames_->currentRow());
        lstNames_->clearSelection();
        removePlayerFile(player);
        parts_.stores.main.SaveSetting(CurrentGambler, CurrentGambler, "");
        parts_.stores.player.reset();
        ClearStats();
    });
}

void BankWindow::ResetPlayerStats() {
    const QString name = selectedName();
    if ((parts_.guideBusy && parts_.guideBusy()) || name.isEmpty()) {
        return;
    }
    guarded("frmBank.ResetPlayerStats", [&] {
        if (!parts_.prompts.askYesNo(
                this,
                QStringLiteral("Are you sure you want to reset all statistics for %1?\n"
                               "The bank balance goes back to %2 and the stake to %3.")
                    .arg(name, currencyText(ResetBalance), currencyText(ResetStake)),
                AttentionTitle, UserPrompts::Default::No)) {
            return;
        }
        const std::string player = name.toStdString();
        removePlayerFile(player);
        ClearStats();
        setLabel("lblName", name);
        bindPlayer(player);
        writeResetPlayer(*parts_.stores.player, player);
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
    if (parts_.guideBusy && parts_.guideBusy()) {
        return true;
    }
    if (!parts_.stores.player) {
        if (parts_.prompts.askYesNo(
                this,
                QStringLiteral("You have no Current Player selected. \n"
                               "Statistics can't be saved if you have no Player selected.\n"
                               "Do you want to Select a Current Player now?"),
                AttentionTitle)) {
            return false;
        }
        startsNewGame_ = true;
        return true;
    }
    const QString selected = selectedName();
    if (parts_.table.handInProgress() && selected != openingPlayer_ &&
        !lstNames_->findItems(openingPlayer_, Qt::MatchExactly).isEmpty()) {
        parts_.prompts.message(
            this,
            QStringLiteral("Sorry...You can't change players in the middle of a hand.  Please "
                           "switch back to %1 and \n finish the hand on the table first.")
                .arg(openingPlayer_),
            AttentionTitle, UserPrompts::Icon::Information);
        return false;
    }
    if (!statisticsReset_ && selected == openingPlayer_) {
        std::int32_t stake = ResetStake;
        guarded("frmBank.Form_Unload", [&] {
            const std::optional<PlayerRecord> record = readPlayerRecord(*parts_.stores.player);
            stake = record ? record->CurrentStake : 0;
            if (stake == 0) {
                stake = ResetStake;
            }
        });
        if (stake == openingStake_ && parts_.table.tableMoney() == openingTableMoney_) {
            return true;
        }
    }
    startsNewGame_ = true;
    return true;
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
