#pragma once

#include "app/guide/help_image.h"

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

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
        std::function<bool()> guideBusy;
        // The guide's help on this window; none: the help image does nothing.
        HelpRequest help = {};
    };

    explicit BankWindow(Parts parts, QWidget* parent = nullptr);

    // Whether the window closed in a way that starts a new game at the table.
    bool startsNewGame() const { return startsNewGame_; }

    QListWidget* lstNames() const { return lstNames_; }
    QPushButton* cmdNew() const { return cmdNew_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdStake() const { return cmdStake_; }
    QPushButton* cmdReset() const { return cmdReset_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    // The statistics labels by object name ("lblWins", "lblBalance", ...).
    ShadowLabel* label(const QString& name) const;

    void GetPlayerStats();
    void ClearStats();
    void ResetPlayerStats();

    // Escape closes the window by the same rules as OK.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void Form_Load();
    void selectPlayer(QListWidgetItem* item);
    void newPlayer();
    void changeStake();
    void deletePlayer();
    bool mayClose();
    QString selectedName() const;
    // The player's file in the Data folder, matched without regard to case.
    std::filesystem::path playerFile(const std::string& name) const;
    void bindPlayer(const std::string& name);
    void removePlayerFile(const std::string& name) const;
    bool playerExists(const std::string& name) const;
    void setLabel(const char* name, const QString& text);

    Parts parts_;
    QListWidget* lstNames_ = nullptr;
    QPushButton* cmdNew_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdStake_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    std::map<QString, ShadowLabel*> labels_;

    // What the table stood at when the window opened.
    QString openingPlayer_;
    std::int32_t openingStake_ = 0;
    std::int32_t openingTableMoney_ = 0;
    bool statisticsReset_ = false;
    bool startsNewGame_ = false;
};

} // namespace brelvan::app
