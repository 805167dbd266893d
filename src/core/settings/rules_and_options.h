#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brelvan::settings {

// The house rules and options that have a fixed set of values are typed here, once, as the
// settings are loaded; the numbers are the ones the files store.
enum class DoublingRule : std::int16_t { AnyTotal = 1, NineTenOrEleven = 2, TenOrEleven = 3 };
enum class SplitRule : std::int16_t { SameValue = 1, SameRank = 2 };
enum class PeekRule : std::int16_t { Never = 0, UnderAce = 1, UnderAceOrTen = 2 };
enum class SurrenderRule : std::int16_t { Never = 1, Late = 2 };
enum class SideBetRule : std::int16_t { Off = 1, SuperSevens = 2, OverUnder = 3 };
enum class DealSpeedSetting { Slow, Normal, Fast, Other };

// The table limits of a file that names none.
inline constexpr std::int32_t DefaultTableMin = 5;
inline constexpr std::int32_t DefaultTableMax = 10000;

// The run-time settings record. Each field is named after the settings key it comes from;
// stored paths are held as full paths (empty for no file). It starts all zero, false and
// empty but for the table limits, and is filled by LoadRulesAndOptions. A value that cannot
// be read keeps the one before it: the limits start at their defaults so that a damaged limit
// never leaves a table that no bet fits.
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
    DealSpeedSetting DealSpeed = DealSpeedSetting::Other;
    std::int32_t TableMin = DefaultTableMin;
    std::int32_t TableMax = DefaultTableMax;
    std::int16_t BetIncrement = 0;
    std::string ShufflePointText;
    std::int16_t DeckBack = 0;
    bool ToughHands = false;
    bool ShowHandTotals = false;
    bool LetItRide = false;
    bool Sounds = false;
    bool WinLoseSounds = false;
    bool Music = false;
    bool RandomizeTracks = false;
    std::filesystem::path MusicFile;
    std::int32_t MusicVolume = 0;
    bool MusicPause = false;
    bool LoggingMode = false;

    // House rules.
    SplitRule SplitBase = SplitRule::SameRank;
    std::int16_t NumSplits = 0;
    DoublingRule DoubleDown = DoublingRule::AnyTotal;
    PeekRule DealerPeeks = PeekRule::Never;
    SurrenderRule Surrender = SurrenderRule::Never;
    SideBetRule Sidebet = SideBetRule::Off;
    bool DoubleDownAfterSplit = false;
    bool DoubleDownSoft = false;
    bool DoubleDownAnyNumber = false;
    bool HitSoft17 = false;
    bool ResplitAces = false;
    bool DrawToSplitAce = false;
    bool SixCardPlayerWin = false;
    bool PlayerLosesTie = false;
    bool PlayerBlackJackAutoWin = false;
    bool Insurance = false;
    bool DealHoleCardFaceUp = false;
    bool DealerNoHoleCard = false;

    // Derived.
    std::int32_t DrawPause = 0;   // after a drawn card, ms
    std::int32_t ResultPause = 0; // before results and side-bet settlement, ms
    std::int32_t DealPause = 0;   // between the cards of the opening deal, ms
    bool AgentEnabled = false;
};

// "Slow", "Normal" or "Fast" in any letter case; any other text is Other.
DealSpeedSetting dealSpeedFromText(std::string_view text);
std::string_view dealSpeedText(DealSpeedSetting speed);

// Sets the three pauses for the deal speed; Other leaves them alone.
void applyDealSpeed(RulesAndOptions& rules);

} // namespace brelvan::settings
