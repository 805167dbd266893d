#pragma once

#include "core/players/player_statistics.h"
#include "core/table/round_events.h"

namespace brelvan::players {

// Records the table's events in the player's statistics: each settled hand and side bet with
// its result, each hand as it is dealt, and the balances whenever money moves and at the end
// of every round; all a command recorded is stored as the command is done.
class StatisticsRecorder : public table::RoundListener {
public:
    explicit StatisticsRecorder(PlayerStatistics& statistics)
        : statistics_(statistics) {}

    void onRoundEvent(const table::RoundEvent& event) override;
    // While paused nothing is recorded.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

private:
    PlayerStatistics& statistics_;
    bool paused_ = false;
};

} // namespace brelvan::players
