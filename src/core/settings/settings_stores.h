#pragma once

#include "core/settings/ini_file.h"

#include <optional>

namespace brelvan::settings {

// The long-lived settings stores of a run.
struct SettingsStores {
    IniFile main;                  // Data/KVQ.DAT
    IniFile gameOptions;           // the chosen game-options file, or KVQ.DAT
    IniFile houseRules;            // the chosen house-rules file, or KVQ.DAT
    IniFile playSet;               // the chosen play-set file
    std::optional<IniFile> player; // the current player's file; none without a player
};

} // namespace brelvan::settings
