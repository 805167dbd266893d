#include "core/players/player_record.h"

#include "core/shell/fault.h"
#include "core/util/text.h"

#include <utility>
#include <vector>

namespace brelvan::players {

namespace {

using Entries = std::vector<std::pair<std::string, settings::SettingValue>>;

std::int32_t readNumber(const settings::CIniManager& file, const char* key, std::int32_t max) {
    const std::string stored = file.GetSetting(PlayerSection, key);
    const std::string where =
        std::string(key) + "=" + stored + " in " + file.path().filename().string();
    if (stored.empty()) {
        return 0;
    }
    std::int32_t value = 0;
    try {
        value = text::toInt32(stored);
    } catch (const Fault&) {
        throw Fault(fault_code::TypeMismatch, where + " is not a whole number.");
    }
    if (value < 0 || value > max) {
        throw Fault(fault_code::Overflow,
                    where + " is out of range (0 to " + std::to_string(max) + ").");
    }
    return value;
}

} // namespace

PlayerRecord readPlayerRecord(const settings::CIniManager& file) {
    PlayerRecord r;
    r.Name = file.GetSetting(PlayerSection, "Name");
    r.CurrentBalance = readNumber(file, "CurrentBalance", MaxAmount);
    r.CurrentStake = readNumber(file, "CurrentStake", MaxAmount);
    r.BalanceHigh = readNumber(file, "BalanceHigh", MaxAmount);
    r.BalanceLow = readNumber(file, "BalanceLow", MaxAmount);
    r.Hands = readNumber(file, "Hands", MaxCount);
    r.Wins = readNumber(file, "Wins", MaxCount);
    r.Losses = readNumber(file, "Losses", MaxCount);
    r.Pushes = readNumber(file, "Pushes", MaxCount);
    r.BlackJacks = readNumber(file, "BlackJacks", MaxCount);
    r.Surrenders = readNumber(file, "Surrenders", MaxCount);
    r.OUWins = readNumber(file, "OUWins", MaxCount);
    r.OULosses = readNumber(file, "OULosses", MaxCount);
    r.S7Wins = readNumber(file, "S7Wins", MaxCount);
    r.S7Losses = readNumber(file, "S7Losses", MaxCount);
    r.OU_WinAmount = readNumber(file, "OU_WinAmount", MaxAmount);
    r.OU_LossAmount = readNumber(file, "OU_LossAmount", MaxAmount);
    r.S7_WinAmount = readNumber(file, "S7_WinAmount", MaxAmount);
    r.S7_LossAmount = readNumber(file, "S7_LossAmount", MaxAmount);
    return r;
}

bool writeStatistics(const settings::CIniManager& file, const PlayerRecord& r) {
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

bool writeNewPlayer(const settings::CIniManager& file, const std::string& name,
                    std::int32_t balance, std::int32_t stake) {
    return file.SaveSettings(PlayerSection, Entries{
                                                {"Name", name},
                                                {"CurrentBalance", balance},
                                                {"BalanceHigh", balance},
                                                {"BalanceLow", balance},
                                                {"CurrentStake", stake},
                                            });
}

bool writeResetPlayer(const settings::CIniManager& file, const std::string& name) {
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
