#include "core/players/player_file.h"

#include "core/shell/fault.h"
#include "core/util/text.h"

namespace brelvan::players {

namespace {

constexpr const char* Section = "Gambler";

} // namespace

PlayerFile::PlayerFile(std::optional<settings::CIniManager>& store)
    : store_(store) {}

std::string PlayerFile::name() const {
    return store_ ? store_->GetSetting(Section, "Name", "None") : "None";
}

std::int32_t PlayerFile::amount(const char* key, std::int32_t fallback) const {
    if (!store_) {
        return fallback;
    }
    std::int32_t value = fallback;
    guarded("PlayerFile.amount", [&] {
        value = text::toInt32(store_->GetSetting(Section, key, fallback));
        if (value < 0 || value > MaxBalance) {
            const std::int32_t stored = value;
            value = fallback;
            throw Fault(fault_code::InvalidCall,
                        std::string(key) + "=" + std::to_string(stored) + " in " +
                            store_->path().filename().string() + " is out of range; " +
                            std::to_string(fallback) + " is used instead.");
        }
    });
    return value;
}

std::int32_t PlayerFile::stake() const {
    return amount("CurrentStake", 100);
}

std::int32_t PlayerFile::balance() const {
    return amount("CurrentBalance", 1000);
}

void PlayerFile::forfeitHands(int count) {
    if (!store_) {
        return;
    }
    guarded("frmMain.Form_Unload", [&] {
        const std::int32_t hands = text::toInt32(store_->GetSetting(Section, "Hands", 0));
        store_->SaveSetting(Section, "Hands", hands - count);
    });
}

} // namespace brelvan::players
