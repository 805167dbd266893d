#pragma once

// The section and key names the settings files hold, written exactly as the files spell them.
// The code calls the values by other names (Settings and its parts; HouseRules); these names
// never change, or files written before would no longer be read.
namespace brelvan::settings {

namespace sections {
inline constexpr const char* Options = "Options";
inline constexpr const char* Messages = "Messages";
inline constexpr const char* HouseRules = "House Rules";
inline constexpr const char* PlaySet = "Play Set";
inline constexpr const char* CurrentGambler = "CurrentGambler";
} // namespace sections

namespace keys {
// Main settings file, section Options: the window selections (code name in brackets where it
// differs) and the screen colours.
inline constexpr const char* TrainingMode = "TrainingMode";
inline constexpr const char* BasicStrategy = "BasicStrategy"; // strategyFile
inline constexpr const char* CountingMode = "CountingMode";
inline constexpr const char* CountingSystem = "CountingSystem"; // countingSystemFile
inline constexpr const char* HouseRules = "HouseRules";         // houseRulesFile
inline constexpr const char* GameOptions = "GameOptions";       // gameOptionsFile
inline constexpr const char* PlaySet = "PlaySet";               // playSetFile
inline constexpr const char* AgentChar = "AgentChar";           // agent
inline constexpr const char* Debug = "Debug";
inline constexpr const char* ColorStatus = "ColorStatus";
inline constexpr const char* ColorBet = "ColorBet";
inline constexpr const char* ColorHandCount = "ColorHandCount";

// Main settings file, section Messages: the notices.
inline constexpr const char* Tours = "Tours";
inline constexpr const char* Colors = "Colors";
inline constexpr const char* Resolution = "Resolution";
inline constexpr const char* NoSoundCard = "NoSoundCard";
inline constexpr const char* NoCurrentPlayer = "NoCurrentPlayer";

// Section CurrentGambler: the current player's name.
inline constexpr const char* CurrentGambler = "CurrentGambler";

// Game options, section Options.
inline constexpr const char* NumDecks = "NumDecks";     // decks
inline constexpr const char* NumPlayers = "NumPlayers"; // players
inline constexpr const char* DealSpeed = "DealSpeed";
inline constexpr const char* TableMin = "TableMin";
inline constexpr const char* TableMax = "TableMax";
inline constexpr const char* BetIncrement = "BetIncrement";
inline constexpr const char* ShufflePointText = "ShufflePointText";
inline constexpr const char* DeckBack = "DeckBack";
inline constexpr const char* ToughHands = "ToughHands";
inline constexpr const char* ShowHandTotals = "ShowHandTotals";
inline constexpr const char* LetItRide = "LetItRide";
inline constexpr const char* Sounds = "Sounds";
inline constexpr const char* WinLoseSounds = "WinLoseSounds";
inline constexpr const char* Music = "Music";
inline constexpr const char* RandomizeTracks = "RandomizeTracks";
inline constexpr const char* MusicFile = "MusicFile";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* MusicPause = "MusicPause";
inline constexpr const char* LoggingMode = "LoggingMode"; // errorLogging
inline constexpr const char* UseWizard = "UseWizard";     // agentEnabled, written only

// House rules, section House Rules.
inline constexpr const char* SplitBase = "SplitBase";   // splitBy
inline constexpr const char* NumSplits = "NumSplits";   // maxSplits
inline constexpr const char* DoubleDown = "DoubleDown"; // doubleOn
inline constexpr const char* DealerPeeks = "DealerPeeks";
inline constexpr const char* Surrender = "Surrender";
// Read as "Sidebet" and written as "SideBet"; the files' keys ignore letter case.
inline constexpr const char* SidebetRead = "Sidebet"; // sideBet
inline constexpr const char* SideBetWritten = "SideBet";
inline constexpr const char* DoubleDownAfterSplit = "DoubleDownAfterSplit"; // doubleAfterSplit
inline constexpr const char* DoubleDownSoft = "DoubleDownSoft";             // doubleSoft
inline constexpr const char* DoubleDownAnyNumber = "DoubleDownAnyNumber"; // doubleAnyNumberOfCards
inline constexpr const char* HitSoft17 = "HitSoft17";                     // dealerHitsSoft17
inline constexpr const char* ResplitAces = "ResplitAces";
inline constexpr const char* DrawToSplitAce = "DrawToSplitAce";                 // drawToSplitAces
inline constexpr const char* SixCardPlayerWin = "SixCardPlayerWin";             // sixCardWin
inline constexpr const char* PlayerLosesTie = "PlayerLosesTie";                 // playerLosesTies
inline constexpr const char* PlayerBlackJackAutoWin = "PlayerBlackJackAutoWin"; // blackjackAutoWin
inline constexpr const char* DealerBlackJackAutoWin = "DealerBlackJackAutoWin"; // written as 0
inline constexpr const char* DealHoleCardFaceUp = "DealHoleCardFaceUp";         // written as 0
inline constexpr const char* DealerNoHoleCard = "DealerNoHoleCard";             // written as 0
inline constexpr const char* Insurance = "Insurance";
} // namespace keys

} // namespace brelvan::settings
