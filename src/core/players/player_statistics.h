#pragma once

#include <cstdint>

namespace brelvan::players {

// What one statistics entry adds to the player's counts. The values are the codes the
// statistics have always used.
enum class Result {
    None = 0,
    Win = 1,
    Loss = 2,
    Push = 3,
    BlackJack = 4,
    BalancesOnly = 5,
    Surrender = 6,
    OverUnderWin = 7,
    OverUnderLoss = 8,
    SuperSevensWin = 9,
    SuperSevensLoss = 10,
};

// The money stored with every entry, as the table stood when it was made.
struct TableMoney {
    // The player's whole bank.
    std::int32_t balance = 0;
    // The stake of the current game.
    std::int32_t stake = 0;
    // The amount a side-bet result adds to its total.
    std::int32_t sideBetAmount = 0;
};

// Records a result in the current player's statistics and stores the balances. The table's
// events are turned into entries by the StatisticsRecorder.
class PlayerStatistics {
public:
    virtual ~PlayerStatistics() = default;
    virtual void record(Result result, bool countHand, const TableMoney& money) = 0;
    // Stores what was recorded since the last store, in one write: the table's command that
    // recorded it is done.
    virtual void store() = 0;
};

} // namespace brelvan::players
