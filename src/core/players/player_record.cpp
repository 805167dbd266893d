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
    const std::string stored = file.GetSetting(PlayerSection, key);
    if (stored.empty()) {
        return 0;
    }
    const auto note = [&](const std::string& what) {
        problems += (problems.empty() ? "" : "\n") + std::string(key) + "=" + stored + what;
    };
    std::int32_t value = 0;
    try {
        value = text::toInt32(stored);
    } catch (const Fault&) {
        note(" is not a whole number.");
        return 0;
    }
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
    r.Name = file.GetSetting(PlayerSection, "Name");
    for (const auto& [key, field, max] : {
             std::tuple{"CurrentBalance", &PlayerRecord::CurrentBalance, MaxAmount},
             std::tuple{"CurrentStake", &PlayerRecord::CurrentStake, MaxAmount},
             std::tuple{"BalanceHigh", &PlayerRecord::BalanceHigh, MaxAmount},
             std::tuple{"BalanceLow", &PlayerRecord::BalanceLow, MaxAmount},
             std::tuple{"Hands", &PlayerRecord::Hands, MaxCount},
             std::tuple{"Wins", &PlayerRecord::Wins, MaxCount},
             std::tuple{"Losses", &PlayerRecord::Losses, MaxCount},
             std::tuple{"Pushes", &PlayerRecord::Pushes, MaxCount},
             std::tuple{"BlackJacks", &PlayerRecord::BlackJacks, MaxCount},
             std::tuple{"Surrenders", &PlayerRecord::Surrenders, MaxCount},
             std::tuple{"OUWins", &PlayerRecord::OUWins, MaxCount},
             std::tuple{"OULosses", &PlayerRecord::OULosses, MaxCount},
             std::tuple{"S7Wins", &PlayerRecord::S7Wins, MaxCount},
             std::tuple{"S7Losses", &PlayerRecord::S7Losses, MaxCount},
             std::tuple{"OU_WinAmount", &PlayerRecord::OU_WinAmount, MaxAmount},
             std::tuple{"OU_LossAmount", &PlayerRecord::OU_LossAmount, MaxAmount},
             std::tuple{"S7_WinAmount", &PlayerRecord::S7_WinAmount, MaxAmount},
             std::tuple{"S7_LossAmount", &PlayerRecord::S7_LossAmount, MaxAmount},
         }) {
        r.*field = readNumber(file, key, max, problems);
    }
    if (!problems.empty()) {
        settings::reportStoreProblem(
            {file.path(), settings::StoreProblem::Kind::BadContents,
             problems +
                 "\nUntil the file is mended, or the player is reset in the bank window, "
                 "the table plays with a stake of " +
                 std::to_string(ResetStake) + " and a balance of " + std::to_string(ResetBalance) +
                 " where those are damaged, and the player's statistics are neither shown nor "
                 "recorded. The file is left as it is."});
        return std::nullopt;
    }
    return r;
}

bool writeStatistics(const settings::IniFile& file, const PlayerRecord& r) {
    return file.SaveSettings(PlayerSection, Entries{
                                                {"Hands", r.Hands},
                                                {"Wins", r.Wins},
                                                {"Losses", r.Losses},
                                                {"Pushes", r.Pushes},
                                                {"BlackJacks", r.BlackJacks},
                                                {"Surrenders", r.Surrenders},
                                                {"CurrentBalance", r.CurrentBalance},
                                                {"CurrentStake", r.CurrentStake},
                                                {"BalanceHigh", r.BalanceHigh},
                                                {"BalanceLow", r.BalanceLow},
                                                {"S7Wins", r.S7Wins},
                                                {"S7Losses", r.S7Losses},
                                                {"OUWins", r.OUWins},
                                                {"OULosses", r.OULosses},
                                                {"OU_LossAmount", r.OU_LossAmount},
                                                {"OU_WinAmount", r.OU_WinAmount},
                                                {"S7_LossAmount", r.S7_LossAmount},
                                                {"S7_WinAmount", r.S7_WinAmount},
                                            });
}

bool writeNewPlayer(const settings::IniFile& file, const std::string& name, std::int32_t balance,
                    std::int32_t stake) {
    return file.SaveSettings(PlayerSection, Entries{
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
    for (const char* count :
         {"Wins", "Losses", "Pushes", "BlackJacks", "Surrenders", "OUWins", "OULosses", "S7Wins",
          "S7Losses", "S7_WinAmount", "S7_LossAmount", "OU_WinAmount", "OU_LossAmount"}) {
        entries.emplace_back(count, 0);
    }
    return file.SaveSettings(PlayerSection, entries);
}

} // namespace brelvan::players
