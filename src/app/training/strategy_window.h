#pragma once

#include "core/rules/strategy_tables.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <optional>

class QLabel;

namespace brelvan::analysis {
struct Analysis;
}
class QPushButton;

namespace brelvan::app {

class BackgroundAnalysis;
class Guide;
class UserPrompts;

// The strategy window: the three tables of the basic strategy to look at and change cell by
// cell, their files, and Training Mode on or off. The tables are the run's own; the window
// only shows and edits them, and writes a file only when asked to save.
class StrategyWindow : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        StrategyTables& tables;
        settings::Settings& rules;
        const settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        Guide& guide;
        // Through which the strategy files are chosen.
        UserPrompts& prompts;
    };

    StrategyWindow(Parts parts, QWidget* parent = nullptr);

    StrategyTable shownTable() const { return shown_; }
    QLabel* cell(int k) const { return cells_.at(static_cast<std::size_t>(k - 1)); }
    QLabel* rowCaption(int i) const { return rowCaptions_.at(static_cast<std::size_t>(i - 1)); }
    QLabel* nameLine() const { return nameLine_; }
    QLabel* title() const { return title_; }

    void showTable(StrategyTable table);
    void loadStrategy(const std::filesystem::path& file);
    void openStrategy();
    void saveStrategy();
    // Training Mode on with the strategy file in use. A computed strategy not yet saved is
    // offered for saving under a name that says what it was computed for, and used once saved.
    void useStrategy();
    void dontUseStrategy();
    // Works out the basic strategy for the house rules in force and puts it in the tables,
    // without holding the window meanwhile.
    void computeStrategy();
    bool computing() const;
    void cellReleased(int k, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Training Mode went on or off: the status window's Training line reads `text`.
    void trainingLineChanged(const QString& text);

private:
    // Asks for a strategy file of the Data folder: open (true) or save, a save under the
    // suggested name unless the player types another; empty when the player cancels.
    std::filesystem::path chooseFile(bool open, const QString& suggestedName = {});
    void setTable();
    void paintCell(int k, StrategyCode shownCode);
    void showComputed(const std::optional<analysis::Analysis>& result);
    // Writes the tables to `file`, which becomes the strategy file in use.
    void saveTablesAs(const std::filesystem::path& file);

    Parts parts_;
    StrategyTable shown_ = StrategyTable::Hard;
    std::array<QLabel*, StrategyCells> cells_{};
    std::array<QLabel*, 10> rowCaptions_{};
    QLabel* nameLine_;
    QLabel* title_;
    QPushButton* compute_ = nullptr;
    // The name offered for the computed strategy in the tables; empty once it is saved, or
    // when the tables hold another strategy.
    QString computedName_;
    BackgroundAnalysis* analysis_;
};

} // namespace brelvan::app
