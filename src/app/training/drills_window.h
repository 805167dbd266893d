#pragma once

#include "core/model/random_source.h"
#include "core/rules/strategy_tables.h"
#include "core/settings/settings.h"
#include "core/training/error_log.h"
#include "core/training/strategy_drills.h"
#include "core/training/training_output.h"

#include <QDialog>

#include <array>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brelvan::app {

class CardLibrary;
class DrawingSurface;
class Guide;
class TableWindowView;

// The strategy drills: every two-card hand against every up-card, answered with the five
// action buttons or their keys, with a matrix of the answers given against the right plays
// and the accuracy so far. Nothing of a drill outlives the window.
class DrillsWindow : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        const StrategyTables& tables;
        const settings::Settings& rules;
        training::ErrorLog& log;
        // Advice through the guide, pointing at the table's betting spot; the error sound.
        training::TrainingOutput& output;
        players::StatisticsPause& statistics;
        CardLibrary& cards;
        Guide& guide;
        // The table's messages and log.
        TableWindowView& view;
    };

    DrillsWindow(Parts parts, QWidget* parent = nullptr);
    ~DrillsWindow() override;

    // The buttons: 0 "Deal", 1 to 5 the answers "H", "S", "D", "P", "R"; an answer given
    // `unchecked` counts as right.
    void pressButton(int index, bool unchecked = false);

    QPushButton* actionButton(int index) const {
        return buttons_.at(static_cast<std::size_t>(index));
    }
    QPushButton* logButton() const { return log_; }
    QRadioButton* orderedOption() const { return ordered_; }
    QRadioButton* randomOption() const { return random_; }
    QLabel* handsPlayed() const { return handsPlayed_; }
    QLabel* accuracy() const { return accuracy_; }
    // The matrix cell of an answer (row) against the right play (column), 0 "H" to 4 "R".
    QLabel* matrixCell(int chosen, int correct) const;
    DrawingSurface* felt() const { return felt_; }
    const training::StrategyDrills* drills() const { return drills_.get(); }

    void done(int result) override;

signals:
    // The Error Log button: the player wants to read the log.
    void errorLogWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window's lines, top to bottom.
    QHBoxLayout* makeStrategyLine();
    QHBoxLayout* makePlayArea();
    QHBoxLayout* makeDealingLine();
    QHBoxLayout* makeAnswerMatrix();
    QHBoxLayout* makeCommandLine();

    QPushButton* addButton(const QString& caption, const char* name);
    void drawHand();
    void showCounters();

    Parts parts_;
    StandardRandom pictures_;
    std::unique_ptr<training::StrategyDrills> drills_;
    std::array<QPushButton*, 6> buttons_{};
    QPushButton* log_;
    QRadioButton* ordered_;
    QRadioButton* random_;
    QLabel* handsPlayed_;
    QLabel* accuracy_;
    std::array<std::array<QLabel*, 5>, 5> matrix_{};
    DrawingSurface* felt_;
};

} // namespace brelvan::app
