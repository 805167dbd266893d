#pragma once

#include "core/rules/strategy_tables.h"

#include <filesystem>

namespace brelvan::training {

// Strategy files (".KVS") are settings files with the sections "Soft", "Pairs" and "Hard",
// each keyed "1" to "100" by cell index.

struct StrategyFileRead {
    int plays = 0;    // cells that hold a play code
    int rejected = 0; // cells that hold something else
};

// Reads the three tables; a missing file, section, key or empty value reads as "S". A value
// that is not a play code also reads as "S", so that a damaged file cannot leave the play
// checker refusing every play.
StrategyFileRead readStrategyFile(const std::filesystem::path& file, StrategyTables& tables);

// Reads the strategy in use for the run. Cells that hold no play, and a file of which no cell
// could be read (missing, empty or another kind of file), are told to the user in plain words
// naming the file.
void loadStrategy(const std::filesystem::path& file, StrategyTables& tables);

// Writes all 300 cells, an empty cell as an empty value. Returns whether the file now holds
// them.
bool writeStrategyFile(const std::filesystem::path& file, const StrategyTables& tables);

} // namespace brelvan::training
