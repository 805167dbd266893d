#pragma once

#include "core/settings/ini_manager.h"

#include <optional>

namespace brelvan::settings {

// The long-lived settings stores of a run.
struct SettingsStores {
    CIniManager main;                  // Data/KVQ.DAT
    CIniManager gameOptions;           // the chosen game-options file, or KVQ.DAT
    CIniManager houseRules;            // the chosen house-rules file, or KVQ.DAT
    CIniManager playSet;               // the chosen play-set file
    std::optional<CIniManager> player; // the current player's file; none without a player
};

} // namespace brelvan::settings
