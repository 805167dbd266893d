#pragma once

#include "core/counting/count_state.h"
#include "core/counting/table_count.h"
#include "core/players/player_file.h"
#include "core/players/statistics_recorder.h"
#include "core/settings/load_settings.h"
#include "core/sound/table_sounds.h"
#include "core/table/table_engine.h"
#include "core/table/table_staging.h"
#include "fault_recorder.h"
#include "scripted_table_view.h"
#include "stacked_random.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::test {

// A table with the default house rules and game options, a scripted window that never
// waits, and a shoe the test stacks: every round starts from a fresh shoe whose top cards
// are the ones the test names, in the order they are dealt (player, dealer, player, hole
// card, then every further card).
class EngineTest : public ::testing::Test {
public:
    EngineTest();

    table::TableEngine& engine() { return engine_; }
    const table::TableEngine& engine() const { return engine_; }

    // A new game without a player: 100 at the table and the minimum bet of 5 on the label.
    void newGame();
    // Sets the bet on the label to `amount` and commits it on the spot.
    void placeBet(std::int32_t amount);
    // A new game with `amount` committed, and nothing recorded of it.
    void startWithBet(std::int32_t amount);
    // Stacks the next shoe and deals a round.
    void deal(const std::vector<std::string>& cards);
    // Binds a player file holding the given balance and stake.
    void selectPlayer(std::int32_t balance, std::int32_t stake);

    // The player's wealth: money at the table plus everything of it on the table.
    std::int32_t wealth() const;
    std::int32_t betOnSpot() const;
    std::string lastStatus() const { return view.statuses.empty() ? "" : view.statuses.back(); }
    bool messageShown(const std::string& text) const;

    TempFolder root;
    settings::ProgramFolder folder;
    settings::SettingsStores stores;
    settings::Settings rules;
    CountState count;
    StackedRandom random;
    ScriptedTableView view;
    RecordingStatistics statistics;
    ScriptedChecker checker;
    FaultRecorder faults;
    players::PlayerFile player{stores.player};
    table::RoundEvents events;
    // The listeners the window has: the count, the sounds and the statistics.
    counting::TableCount tableCount{count, rules, view};
    sound::TableSounds sounds{rules, view};
    players::StatisticsRecorder recorder{statistics};

private:
    table::TableEngine engine_;
};

} // namespace brelvan::test
