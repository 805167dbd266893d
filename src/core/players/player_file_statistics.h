#pragma once

#include "core/players/player_record.h"
#include "core/players/player_statistics.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brelvan::players {

// Statistics kept in the current player's file: each result is added to the file's counts
// and the table's balances are kept with it; all a table command recorded is stored in one
// write as the command is done, so that the file is whole and up to date after every command
// whenever the program stops.
class PlayerFileStatistics : public PlayerStatistics {
public:
    struct Dependencies {
        // The current player's file; none without a player.
        const std::optional<settings::IniFile>& player;
        const settings::Settings& rules;
        // Shows the warning box of the Debug option: text and title.
        std::function<void(const std::string&, const std::string&)> warn;
    };

    explicit PlayerFileStatistics(Dependencies dependencies);

    void record(Result result, bool countHand, const TableMoney& money) override;
    void store() override;

private:
    Dependencies deps_;
    // What the file is to hold at the next store: read at the first record after a store.
    std::optional<PlayerRecord> pending_;
};

// The values the Debug option shows when a stake of 0 is about to be stored.
std::string debugValuesText(std::int32_t stake, std::int32_t balance, std::int32_t high,
                            std::int32_t low, std::int32_t hands, std::int32_t wins,
                            std::int32_t losses, std::int32_t pushes, std::int32_t blackJacks,
                            std::int32_t surrenders);

} // namespace brelvan::players
