#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brelvan::training {

enum class StrategyTable { Hard, Soft, Pairs };

inline constexpr int StrategyCells = 100;

// The eight play codes a cell can hold: the first letter is the preferred play, the second
// the play to make when the first is not possible.
inline constexpr std::array<std::string_view, 8> PlayCodes = {"S",  "H",  "Ds", "Dh",
                                                              "Ph", "Ps", "Rh", "Rs"};
bool isPlayCode(std::string_view code);

// The code one click further on ("S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs", and round
// again), or one click back; a code outside the cycle stays as it is.
std::string nextCode(std::string_view code, bool forward);

// A basic strategy: the Hard, Soft and Pairs tables of 100 cells each. Cell k (1..100) is
// row (k - 1) / 10 + 1 from the top and column (k - 1) % 10 + 1 from the left; the columns
// are the dealer's up-card, 2 to 10 then Ace. An empty cell stands for "S".
class StrategyTables {
public:
    // What the cell holds, empty included.
    const std::string& cell(StrategyTable table, int k) const;
    // The play the cell stands for: its code, or "S" when it is empty.
    std::string code(StrategyTable table, int k) const;
    void setCell(StrategyTable table, int k, std::string code);
    // Every cell of the three tables empty.
    void clear();

private:
    std::array<std::array<std::string, StrategyCells>, 3> cells_;
};

// The cell index of a row (1 = top) and a column (1 = up-card 2, 10 = Ace).
int cellIndex(int row, int column);
// The column of a dealer's up-card of blackjack value `value` (Ace = 1).
int upCardColumn(int value);

} // namespace brelvan::training
