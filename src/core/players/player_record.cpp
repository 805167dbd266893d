/*
 * Reads and writes the Gambler section of a player's file. readPlayerRecord reads every key
 * through readNumber, which gathers each damaged value into one problems text. If any value is
 * damaged, it refuses the whole record and reports the problems to the store instead. Each writer
 * saves a fixed set of keys in one saveSettings call: the statistics after play, a new player's
 * opening values, or a reset player's values with every count at 0.
 */
#include "core/players/player_record.h"

#include "core/settings/store_problems.h"
#include "core/shell/fault.h"
#include "core/util/text.h"

#include <tuple>
#include <utility>
#include <vector>

namespace brelvan::players {

namespace {

using Entries = std::vector<std::pair<std::string, settings::SettingValue>>;

// The number under `key`; 0 when it is missing, or when it is not a whole number from 0 to
// `max` (then noted in `problems`).
std::int32_t readNumber(const settings::IniFile& file, const char* key, std::int32_t max,
                        std::string& problems) {
    const std::string stored = file.getSetting(PlayerSection, key);
    // An empty value, as a missing key gives, is 0 and is not a problem, so a file written without
    // the counts reads them all as 0.
    if (stored.empty()) {
        return 0;
    }
    const auto note = [&](const std::string& what) {
        // Each problem becomes its own line, for instance "Wins=abc is not a whole number."
        problems += (problems.empty() ? "" : "\n") + std::string(key) + "=" + stored + what;
    };
    std::int32_t value = 0;
    try {
        value = text::toInt32(stored);
    } catch (const Fault&) {
        note(" is not a whole number.");
        return 0;
    }
    // Negative values are refused as well as large ones: every key allows only 0 up to its max.
    if (value < 0 || value > max) {
        note(" is out of range (0 to " + std::to_string(max) + ").");
        return 0;
    }
    return value;
}

} // namespace

std::optional<PlayerRecord> readPlayerRecord(const settings::IniFile& file) {
    std::string problems;
    PlayerRecord r;
    r.name = file.getSetting(PlayerSection, "Name");
    // Every key is read even after a problem, so the single message lists each damaged key;
    // amounts are capped at MaxAmount and counts at MaxCount.
    for (const auto& [key, field, max] : {
             std::tuple{"CurrentBalance", &PlayerRecord::currentBalance, MaxAmount},
             std::tuple{"CurrentStake", &PlayerRecord::currentStake, MaxAmount},
             std::tuple{"BalanceHigh", &PlayerRecord::balanceHigh, MaxAmount},
             std::tuple{"BalanceLow", &PlayerRecord::balanceLow, MaxAmount},
             std::tuple{"Hands", &PlayerRecord::hands, MaxCount},
             std::tuple{"Wins", &PlayerRecord::wins, MaxCount},
             std::tuple{"Losses", &PlayerRecord::losses, MaxCount},
             std::tuple{"Pushes", &PlayerRecord::pushes, MaxCount},
             std::tuple{"BlackJacks", &PlayerRecord::blackJacks, MaxCount},
             std::tuple{"Surrenders", &PlayerRecord::surrenders, MaxCount},
             std::tuple{"OUWins", &PlayerRecord::ouWins, MaxCount},
             std::tuple{"OULosses", &PlayerRecord::ouLosses, MaxCount},
             std::tuple{"S7Wins", &PlayerRecord::s7Wins, MaxCount},
             std::tuple{"S7Losses", &PlayerRecord::s7Losses, MaxCount},
             std::tuple{"OU_WinAmount", &PlayerRecord::ouWinAmount, MaxAmount},
             std::tuple{"OU_LossAmount", &PlayerRecord::ouLossAmount, MaxAmount},
             std::tuple{"S7_WinAmount", &PlayerRecord::s7WinAmount, MaxAmount},
             std::tuple{"S7_LossAmount", &PlayerRecord::s7LossAmount, MaxAmount},
         }) {
        r.*field = readNumber(file, key, max, problems);
    }
    // Reported as bad contents with the file's path, the problems and how the table carries on
    // meanwhile.
    if (!problems.empty()) {
        settings::reportStoreProblem(
            {file.path(), settings::StoreProblem::Kind::BadContents,
             problems +
                 "\nUntil the file is mended, or the player is reset in the bank window, "
                 "the table plays with a stake of " +
                 std::to_string(ResetStake) + " and a balance of " + std::to_string(ResetBalance) +
                 " where those are damaged, and the player's statistics are neither shown nor "
                 "recorded. The file is left as it is."});
        // One damaged key withholds the whole record, so callers never show or record statistics
        // from a partly read file.
        return std::nullopt;
    }
    return r;
}

bool writeStatistics(const settings::IniFile& file, const PlayerRecord& r) {
    // Name is not written here, so the stored name stays as the new or reset player wrote it.
    return file.saveSettings(PlayerSection, Entries{
                                                {"Hands", r.hands},
                                                {"Wins", r.wins},
                                                {"Losses", r.losses},
                                                {"Pushes", r.pushes},
                                                {"BlackJacks", r.blackJacks},
                                                {"Surrenders", r.surrenders},
                                                {"CurrentBalance", r.currentBalance},
                                                {"CurrentStake", r.currentStake},
                                                {"BalanceHigh", r.balanceHigh},
                                                {"BalanceLow", r.balanceLow},
                                                {"S7Wins", r.s7Wins},
                                                {"S7Losses", r.s7Losses},
                                                {"OUWins", r.ouWins},
                                                {"OULosses", r.ouLosses},
                                                {"OU_LossAmount", r.ouLossAmount},
                                                {"OU_WinAmount", r.ouWinAmount},
                                                {"S7_LossAmount", r.s7LossAmount},
                                                {"S7_WinAmount", r.s7WinAmount},
                                            });
}

bool writeNewPlayer(const settings::IniFile& file, const std::string& name, std::int32_t balance,
                    std::int32_t stake) {
    // Only the name, balances and stake are written; the counts and side-bet totals are left
    // absent and read as 0.
    return file.saveSettings(PlayerSection, Entries{
                                                {"Name", name},
                                                {"CurrentBalance", balance},
                                                {"BalanceHigh", balance},
                                                {"BalanceLow", balance},
                                                {"CurrentStake", stake},
                                            });
}

bool writeResetPlayer(const settings::IniFile& file, const std::string& name) {
    Entries entries{
        {"Name", name},
        {"CurrentBalance", ResetBalance},
        {"CurrentStake", ResetStake},
        {"BalanceHigh", ResetBalance},
        {"BalanceLow", ResetBalance},
    };
    // Each count and side-bet total is written as an explicit 0; keys left out of entries keep
    // whatever the file already holds, or read as 0 when absent.
    for (const char* count :
         {"Wins", "Losses", "Pushes", "BlackJacks", "Surrenders", "OUWins", "OULosses", "S7Wins",
          "S7Losses", "S7_WinAmount", "S7_LossAmount", "OU_WinAmount", "OU_LossAmount"}) {
        entries.emplace_back(count, 0);
    }
    // One saveSettings call, so the reset values are saved together.
    return file.saveSettings(PlayerSection, entries);
}

} // namespace brelvan::players
