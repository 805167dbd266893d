#pragma once

#include "core/rules/house_rules.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brelvan::settings {

enum class DealSpeedSetting { Slow, Normal, Fast, Other };

// The table limits of a file that names none.
inline constexpr std::int32_t DefaultTableMin = 5;
inline constexpr std::int32_t DefaultTableMax = 10000;

// How the game is played and shown: what the game-options window sets, and the pauses its
// deal speed gives. The limits start at their defaults so that a damaged limit never leaves a
// table that no bet fits.
struct GameOptions {
    std::int16_t decks = 0;
    std::int16_t players = 0;
    DealSpeedSetting dealSpeed = DealSpeedSetting::Other;
    std::int32_t tableMin = DefaultTableMin;
    std::int32_t tableMax = DefaultTableMax;
    std::int16_t betIncrement = 0;
    std::string shufflePointText;
    std::int16_t deckBack = 0;
    bool toughHands = false;
    bool showHandTotals = false;
    bool letItRide = false;
    bool sounds = false;
    bool winLoseSounds = false;
    bool music = false;
    bool randomizeTracks = false;
    std::filesystem::path musicFile;
    std::int32_t musicVolume = 0;
    bool musicPause = false;
    bool errorLogging = false;

    // Derived from the deal speed.
    std::int32_t drawPause = 0;   // after a drawn card, ms
    std::int32_t resultPause = 0; // before results and side-bet settlement, ms
    std::int32_t dealPause = 0;   // between the cards of the opening deal, ms
};

// Whether each one-time notice is still to show.
struct Notices {
    bool tours = false;
    bool colors = false;
    bool resolution = false;
    bool noSoundCard = false;
    bool noCurrentPlayer = false;
};

// What the player chose through the windows: the training and counting modes, the chosen
// files (full paths, empty for none), the guide's character and whether it speaks, and the
// debug switch.
struct WindowSelections {
    bool trainingMode = false;
    std::filesystem::path strategyFile;
    bool countingMode = false;
    std::filesystem::path countingSystemFile;
    std::filesystem::path houseRulesFile;
    std::filesystem::path gameOptionsFile;
    std::filesystem::path playSetFile;
    std::int16_t agent = 0;
    bool agentEnabled = false; // the guide speaks
    bool debug = false;
};

// Everything the settings files hold for a session, filled by loadSettings. It starts all
// zero, false and empty but for the table limits. A value that cannot be read keeps the one
// before it.
struct Settings {
    HouseRules houseRules;
    GameOptions options;
    Notices notices;
    WindowSelections selections;
};

// "Slow", "Normal" or "Fast" in any letter case; any other text is Other.
DealSpeedSetting dealSpeedFromText(std::string_view text);
std::string_view dealSpeedText(DealSpeedSetting speed);

// Sets the three pauses for the deal speed; Other leaves them alone.
void applyDealSpeed(GameOptions& options);

} // namespace brelvan::settings
