#pragma once

namespace brelvan::players {

// Result codes of UpdatePlayerStats.
namespace result {
inline constexpr int None = 0;
inline constexpr int Win = 1;
inline constexpr int Loss = 2;
inline constexpr int Push = 3;
inline constexpr int BlackJack = 4;
inline constexpr int BalancesOnly = 5;
inline constexpr int Surrender = 6;
inline constexpr int OverUnderWin = 7;
inline constexpr int OverUnderLoss = 8;
inline constexpr int SuperSevensWin = 9;
inline constexpr int SuperSevensLoss = 10;
} // namespace result

// Records a result in the current player's statistics and stores the balances. The round
// engine calls it after every event that changes money or a statistic.
class PlayerStatistics {
public:
    virtual ~PlayerStatistics() = default;
    virtual void UpdatePlayerStats(int result, bool countHand) = 0;
};

} // namespace brelvan::players
