#pragma once

#include "app/guide/help_image.h"
#include "core/guide/guide_state.h"
#include "core/players/bank_closing.h"
#include "core/players/player_roster.h"

#include <QDialog>

#include <cstdint>
#include <map>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace brelvan::settings {
class ProgramFolder;
struct Settings;
struct SettingsStores;
} // namespace brelvan::settings

namespace brelvan::app {

class ShadowLabel;
class UserPrompts;

// What the bank window needs of the table it was opened from.
class BankTable {
public:
    virtual ~BankTable() = default;
    virtual bool handInProgress() const = 0;
    virtual std::int32_t stake() const = 0;
    virtual std::int32_t tableMoney() const = 0;
    // The player's balance and stake were changed here; the game goes on with them.
    virtual void bankChanged(std::int32_t balance, std::int32_t stake) = 0;
    // The unfinished hand has been dealt with here; the new game does not ask about it.
    virtual void skipFinishHandQuestion() = 0;
};

// frmBank: the list of players, the selected player's statistics, new players, stakes,
// deleting and resetting. Selecting a player makes it the current player at once.
class BankWindow : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        const settings::Settings& rules;
        UserPrompts& prompts;
        BankTable& table;
        // While the guide speaks the buttons do nothing.
        const guide::GuideState& guide;
        // The guide's help on this window; none: the help image does nothing.
        HelpRequest help = {};
    };

    explicit BankWindow(Parts parts, QWidget* parent = nullptr);

    // Whether the window closed in a way that starts a new game at the table.
    bool startsNewGame() const { return startsNewGame_; }

    QListWidget* playerList() const { return playerList_; }
    QPushButton* newButton() const { return newButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    QPushButton* stakeButton() const { return stakeButton_; }
    QPushButton* resetButton() const { return resetButton_; }
    QPushButton* okButton() const { return okButton_; }
    // The statistics labels by object name ("lblWins", "lblBalance", ...).
    ShadowLabel* label(const QString& name) const;

    void showPlayerStatistics();
    void clearStatistics();
    void resetPlayerStatistics();

    // Escape closes the window by the same rules as OK.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildStatisticsPanel();
    void loadPlayers();
    void selectPlayer(QListWidgetItem* item);
    void newPlayer();
    void changeStake();
    void deletePlayer();
    bool mayClose();
    QString selectedName() const;
    // The current player's stored stake; 0 when it cannot be read.
    std::int32_t storedStake() const;
    void setLabel(const char* name, const QString& text);

    Parts parts_;
    players::PlayerRoster roster_;
    QListWidget* playerList_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* stakeButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    std::map<QString, ShadowLabel*> labels_;

    // What the table stood at when the window opened.
    players::BankOpening opening_;
    QString openingPlayer_;
    bool statisticsReset_ = false;
    bool startsNewGame_ = false;
};

} // namespace brelvan::app
