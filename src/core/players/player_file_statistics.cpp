#include "core/players/player_file_statistics.h"

#include "core/players/player_record.h"

#include <algorithm>

namespace brelvan::players {

namespace {

void applyResult(PlayerRecord& r, Result result, std::int32_t sideBetAmount) {
    auto addAmount = [sideBetAmount](std::int32_t& total) {
        total = std::min(MaxAmount, total + std::clamp(sideBetAmount, 0, MaxAmount));
    };
    switch (result) {
    case Result::Win:
        ++r.Wins;
        break;
    case Result::Loss:
        ++r.Losses;
        break;
    case Result::Push:
        ++r.Pushes;
        break;
    case Result::BlackJack:
        ++r.BlackJacks;
        break;
    case Result::Surrender:
        ++r.Surrenders;
        break;
    case Result::OverUnderWin:
        ++r.OUWins;
        addAmount(r.OU_WinAmount);
        break;
    case Result::OverUnderLoss:
        ++r.OULosses;
        addAmount(r.OU_LossAmount);
        break;
    case Result::SuperSevensWin:
        ++r.S7Wins;
        addAmount(r.S7_WinAmount);
        break;
    case Result::SuperSevensLoss:
        ++r.S7Losses;
        addAmount(r.S7_LossAmount);
        break;
    case Result::None:
    case Result::BalancesOnly:
        break;
    }
}

} // namespace

std::string debugValuesText(std::int32_t stake, std::int32_t balance, std::int32_t high,
                            std::int32_t low, std::int32_t hands, std::int32_t wins,
                            std::int32_t losses, std::int32_t pushes, std::int32_t blackJacks,
                            std::int32_t surrenders) {
    const std::pair<const char*, std::int32_t> lines[] = {
        {"CurrentStake=", stake},     {"CurrentBalance= ", balance},
        {"BalanceHigh= ", high},      {"BalanceLow= ", low},
        {"Hands= ", hands},           {"Wins= ", wins},
        {"Losses= ", losses},         {"Pushes= ", pushes},
        {"BlackJacks= ", blackJacks}, {"Surrenders= ", surrenders},
    };
    std::string text;
    for (const auto& [label, value] : lines) {
        if (!text.empty()) {
            text += "\n";
        }
        text += label + std::to_string(value);
    }
    return text;
}

PlayerFileStatistics::PlayerFileStatistics(Dependencies dependencies)
    : deps_(std::move(dependencies)) {}

void PlayerFileStatistics::record(Result result, bool countHand, const TableMoney& money) {
    if (!deps_.player) {
        return;
    }
    // A damaged file has been told of and is left as it is: the result is not recorded.
    if (!pending_) {
        pending_ = readPlayerRecord(*deps_.player);
        if (!pending_) {
            return;
        }
    }
    PlayerRecord& r = *pending_;
    if (countHand) {
        ++r.Hands;
    }
    applyResult(r, result, money.sideBetAmount);

    r.CurrentBalance = money.balance;
    r.CurrentStake = money.stake;
    r.BalanceHigh = std::max(r.BalanceHigh, r.CurrentBalance);
    r.BalanceLow = std::min(r.BalanceLow, r.CurrentBalance);
    r.Hands = r.settledHands();

    if (deps_.rules.selections.debug && r.CurrentStake == 0 && deps_.warn) {
        deps_.warn(debugValuesText(r.CurrentStake, r.CurrentBalance, r.BalanceHigh, r.BalanceLow,
                                   r.Hands, r.Wins, r.Losses, r.Pushes, r.BlackJacks, r.Surrenders),
                   "Yikes!");
    }
}

void PlayerFileStatistics::store() {
    if (pending_ && deps_.player) {
        // A write that fails is told by the store, once for the file.
        writeStatistics(*deps_.player, *pending_);
    }
    pending_.reset();
}

} // namespace brelvan::players
