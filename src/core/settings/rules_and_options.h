#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace brelvan::settings {

// The run-time settings record. Each field is named after the settings key it comes from;
// stored paths are held as full paths (empty for no file). It starts all zero, false and
// empty, and is filled by LoadRulesAndOptions.
struct RulesAndOptions {
    // Main settings file, section "Options".
    bool TrainingMode = false;
    std::filesystem::path BasicStrategy;
    bool CountingMode = false;
    std::filesystem::path CountingSystem;
    std::filesystem::path HouseRules;
    std::filesystem::path GameOptions;
    std::filesystem::path PlaySet;
    std::int16_t AgentChar = 0;
    bool Debug = false;

    // Main settings file, section "Messages": whether each one-time notice is still to show.
    bool Tours = false;
    bool Colors = false;
    bool Resolution = false;
    bool NoSoundCard = false;
    bool NoCurrentPlayer = false;

    // Game options.
    std::int16_t NumDecks = 0;
    std::int16_t NumPlayers = 0;
    std::string DealSpeed;
    std::int32_t TableMin = 0;
    std::int32_t TableMax = 0;
    std::int16_t BetIncrement = 0;
    std::string ShufflePointText;
    std::int16_t DeckBack = 0;
    std::int16_t ToughHands = 0;
    std::int16_t ShowHandTotals = 0;
    std::int16_t LetItRide = 0;
    std::int16_t Sounds = 0;
    std::int16_t WinLoseSounds = 0;
    std::int16_t Music = 0;
    std::int16_t RandomizeTracks = 0;
    std::filesystem::path MusicFile;
    std::int32_t MusicVolume = 0;
    std::int16_t MusicPause = 0;
    bool LoggingMode = false;

    // House rules.
    std::int16_t SplitBase = 0;
    std::int16_t NumSplits = 0;
    std::int16_t DoubleDown = 0;
    std::int16_t DealerPeeks = 0;
    std::int16_t Surrender = 0;
    std::int16_t Sidebet = 0;
    std::int16_t DoubleDownAfterSplit = 0;
    std::int16_t DoubleDownSoft = 0;
    std::int16_t DoubleDownAnyNumber = 0;
    std::int16_t HitSoft17 = 0;
    std::int16_t ResplitAces = 0;
    std::int16_t DrawToSplitAce = 0;
    std::int16_t SixCardPlayerWin = 0;
    std::int16_t PlayerLosesTie = 0;
    std::int16_t PlayerBlackJackAutoWin = 0;
    std::int16_t Insurance = 0;
    std::int16_t DealHoleCardFaceUp = 0;
    std::int16_t DealerNoHoleCard = 0;

    // Derived.
    std::int32_t DrawPause = 0;   // after a drawn card, ms
    std::int32_t ResultPause = 0; // before results and side-bet settlement, ms
    std::int32_t DealPause = 0;   // between the cards of the opening deal, ms
    std::int16_t AgentEnabled = 0;
};

// Sets the three pauses for "Slow", "Normal" or "Fast"; any other text leaves them alone.
void applyDealSpeed(RulesAndOptions& rules);

} // namespace brelvan::settings
