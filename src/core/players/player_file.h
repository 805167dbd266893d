#pragma once

#include "core/settings/ini_file.h"
#include "core/table/player_account.h"

#include <optional>

namespace brelvan::players {

// The account kept in the player's ".GAM" file, section "Gambler". With no file bound there
// is no player. Amounts read from the file are checked: one that is not a number, or is out
// of range, reads as its default, and the file's damage is told once in the run (see
// readPlayerRecord); the file is not changed by reading.
class PlayerFile : public table::PlayerAccount {
public:
    // Bound to the store the settings loader binds to the current player's file.
    explicit PlayerFile(std::optional<settings::IniFile>& store);

    bool selected() const override { return store_.has_value(); }
    std::string name() const override;
    std::int32_t stake() const override;
    std::int32_t balance() const override;
    void forfeitHands(int count) override;

    // A bank never holds more than this; larger stored amounts are damaged.
    static constexpr std::int32_t MaxBalance = 1'000'000'000;

private:
    std::int32_t amount(const char* key, std::int32_t fallback) const;

    std::optional<settings::IniFile>& store_;
};

} // namespace brelvan::players
