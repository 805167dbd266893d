#pragma once

#include "app/presentation/table_window_view.h"
#include "app/sound/sound_system.h"
#include "app/sound/table_sound_output.h"
#include "core/counting/count_state.h"
#include "core/counting/table_count.h"
#include "core/model/random_source.h"
#include "core/players/player_file.h"
#include "core/players/player_file_statistics.h"
#include "core/players/statistics_pause.h"
#include "core/players/statistics_recorder.h"
#include "core/rules/strategy_tables.h"
#include "core/settings/program_folder.h"
#include "core/sound/table_sounds.h"
#include "core/table/round_events.h"
#include "core/table/table_engine.h"
#include "core/table/table_input.h"
#include "core/training/basic_strategy_checker.h"
#include "core/training/error_log.h"

#include <QObject>

#include <functional>
#include <memory>

class QKeyEvent;

namespace brelvan::settings {
struct Settings;
struct SettingsStores;
} // namespace brelvan::settings

namespace brelvan::app {

class CardLibrary;
class FeltWidget;
class Guide;
class UserPrompts;

// The round engine at the table window: its view on the felt, the player's clicks and keys,
// and the guard that keeps a second command from starting while one waits between cards.
class TableSession : public QObject, public players::StatisticsPause, private table::InputView {
    Q_OBJECT
public:
    struct Parts {
        FeltWidget& felt;
        CardLibrary& cards;
        settings::Settings& rules;
        settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        Guide& guide;
        UserPrompts& prompts;
        QWidget* window;
    };

    explicit TableSession(Parts parts);
    ~TableSession() override;

    table::TableEngine& engine() { return *engine_; }
    table::TableInput& input() { return *input_; }
    TableWindowView& view() { return *view_; }
    CountState& count() { return count_; }
    // Shows the count again once the count changed outside a round (a counting system taken
    // into use); before the first game the line stays empty.
    void refreshCount();
    StrategyTables& strategy() { return strategy_; }
    training::ErrorLog& errorLog() { return errorLog_; }
    SoundSystem& sound() { return *sound_; }
    training::TrainingOutput& trainingOutput() { return *trainingOutput_; }
    // While the strategy drills are open the player's statistics and result sounds pause.
    void pauseStatistics() override;
    void resumeStatistics() override;
    bool statisticsPaused() const { return statisticsPaused_; }

    // Runs a command of the menus unless an engine command is under way.
    void command(const std::function<void()>& action) { input_->run(action); }
    bool busy() const { return input_->busy(); }
    // Runs once the engine is idle again (at once when it is).
    void whenIdle(std::function<void()> action);

    void keyPressed(QKeyEvent& event);
    void keyReleased(QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectInput();
    // A click on the count line hides it, or shows it again, current; only once a game began.
    void toggleCountShown();
    void showButtonState(table::ActionButton button, table::ButtonLook look) override;
    void clearActionPanel() override;
    bool guideBusy() const override;
    void stopGuide() override;

    Parts parts_;
    CountState count_;
    std::unique_ptr<RandomSource> random_;
    players::PlayerFile player_;
    // The basic strategy in use and the mistakes logged, for the whole run.
    StrategyTables strategy_;
    training::ErrorLog errorLog_;
    bool statisticsPaused_ = false;
    std::unique_ptr<training::TrainingOutput> trainingOutput_;
    std::unique_ptr<training::BasicStrategyChecker> checker_;
    table::RoundEvents events_;
    std::unique_ptr<TableGuide> tableGuide_;
    std::unique_ptr<TableWindowView> view_;
    std::unique_ptr<counting::TableCount> tableCount_;
    // Music picks its tracks from its own source, so that a seeded shoe deals as seeded.
    StandardRandom musicRandom_;
    std::unique_ptr<SoundSystem> sound_;
    std::unique_ptr<TableSoundOutput> soundOutput_;
    std::unique_ptr<sound::TableSounds> tableSounds_;
    std::unique_ptr<table::TableEngine> engine_;
    std::unique_ptr<players::PlayerFileStatistics> statistics_;
    std::unique_ptr<players::StatisticsRecorder> statisticsRecorder_;
    std::unique_ptr<table::TableInput> input_;
    std::function<void()> whenIdle_;
};

} // namespace brelvan::app
