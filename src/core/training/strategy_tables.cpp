/*
 * Holds the three strategy tables as arrays of cell strings and does the index arithmetic that
 * turns a row, a column or an up-card into a cell number. Every cell access goes through slot,
 * which checks the 1-based cell number.
 */
#include "core/training/strategy_tables.h"

#include <algorithm>
#include <stdexcept>

namespace brelvan::training {

namespace {

std::size_t slot(int k) {
    // A k outside 1 to 100 throws std::out_of_range instead of reading past the array.
    if (k < 1 || k > StrategyCells) {
        throw std::out_of_range("strategy cell " + std::to_string(k));
    }
    return static_cast<std::size_t>(k - 1);
}

} // namespace

bool isPlayCode(std::string_view code) {
    return std::find(PlayCodes.begin(), PlayCodes.end(), code) != PlayCodes.end();
}

std::string nextCode(std::string_view code, bool forward) {
    const auto found = std::find(PlayCodes.begin(), PlayCodes.end(), code);
    if (found == PlayCodes.end()) {
        return std::string(code);
    }
    const auto count = static_cast<std::ptrdiff_t>(PlayCodes.size());
    const std::ptrdiff_t at = found - PlayCodes.begin();
    // Adding count - 1 steps back without going negative. From "S" at 0, stepping back gives 7,
    // "Rs"; from "Rs", stepping forward gives 8 % 8 = 0, "S".
    const std::ptrdiff_t next = (at + (forward ? 1 : count - 1)) % count;
    return std::string(PlayCodes[static_cast<std::size_t>(next)]);
}

const std::string& StrategyTables::cell(StrategyTable table, int k) const {
    return cells_[static_cast<std::size_t>(table)][slot(k)];
}

std::string StrategyTables::code(StrategyTable table, int k) const {
    const std::string& held = cell(table, k);
    // The "S" default is returned by value, never stored, so cell still reports the empty cell.
    return held.empty() ? "S" : held;
}

void StrategyTables::setCell(StrategyTable table, int k, std::string code) {
    cells_[static_cast<std::size_t>(table)][slot(k)] = std::move(code);
}

void StrategyTables::clear() {
    for (auto& table : cells_) {
        table.fill({});
    }
}

int cellIndex(int row, int column) {
    // Row 3, column 4 gives 2 * 10 + 4 = 24.
    return (row - 1) * 10 + column;
}

int upCardColumn(int value) {
    // An Ace (1) goes to column 10; a 2 goes to column 1 and a 10 to column 9.
    return value == 1 ? 10 : value - 1;
}

} // namespace brelvan::training
