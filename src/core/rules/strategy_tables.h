#pragma once

#include "core/rules/strategy_code.h"

#include <array>
#include <cstddef>
#include <optional>

namespace brelvan {

enum class StrategyTable { Hard, Soft, Pairs };

inline constexpr int StrategyCells = 100;

// A cell of a strategy table: a code, or nothing yet. An empty cell stands for Stand, and a
// strategy file keeps it empty.
using StrategyCell = std::optional<StrategyCode>;

// A basic strategy: the Hard, Soft and Pairs tables of 100 cells each, as the strategy window
// shows them, strategy files store them, Training Mode and the drills check plays against them
// and the analysis computes them. Cell k (1..100) is row (k - 1) / 10 + 1 from the top and
// column (k - 1) % 10 + 1 from the left; the columns are the dealer's up card, 2 to 10 then
// the Ace.
class StrategyTables {
public:
    // What the cell holds, empty included. A cell outside 1..100 throws std::out_of_range.
    const StrategyCell& cell(StrategyTable table, int k) const {
        return cells_[static_cast<std::size_t>(table)][slot(k)];
    }
    // The code the cell stands for: Stand when it is empty.
    StrategyCode code(StrategyTable table, int k) const {
        return cell(table, k).value_or(StrategyCode::Stand);
    }
    void setCell(StrategyTable table, int k, StrategyCell code);
    // Every cell of the three tables empty.
    void clear();

    friend bool operator==(const StrategyTables&, const StrategyTables&) = default;

private:
    static std::size_t slot(int k) {
        if (k < 1 || k > StrategyCells) {
            throwOutsideTheGrid(k);
        }
        return static_cast<std::size_t>(k - 1);
    }
    [[noreturn]] static void throwOutsideTheGrid(int k);

    std::array<std::array<StrategyCell, StrategyCells>, 3> cells_;
};

// Cards are named by their blackjack value here, the Ace 1 and every ten-valued card 10.

// The cell index of a row (1 = top) and a column (1 = up card 2, 10 = Ace).
constexpr int cellIndex(int row, int column) {
    return (row - 1) * 10 + column;
}
// The column of a dealer's up card.
constexpr int upCardColumn(int value) {
    return value == 1 ? 10 : value - 1;
}
// Hard rows hold totals 17 down to 8.
constexpr int hardRow(int total) {
    return 18 - total;
}
// Soft rows: A,A (soft 12) first, then soft 21 down to soft 13.
constexpr int softRow(int softTotal) {
    return softTotal == 12 ? 1 : 23 - softTotal;
}
// Pair rows: A,A, then ten-valued cards, 9,9 down to 2,2.
constexpr int pairRow(int value) {
    return value == 1 ? 1 : 12 - value;
}

} // namespace brelvan
