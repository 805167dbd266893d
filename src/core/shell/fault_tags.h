#pragma once

#include <string_view>

// The tags fault reports name the place of a fault by. Reports are read by players and by
// support, who search for them, so each text stays exactly as it first was, however the code
// behind it is named today. Comments say where a stored text means something other than its
// words.
namespace brelvan::fault_tag {

// Starting and stopping.
inline constexpr std::string_view ProgramStart = "SubMainErr";
inline constexpr std::string_view TableWindowStart = "frmMain.Form_Load";
inline constexpr std::string_view LoadSettings = "theGame.LoadRulesAndOptions";
inline constexpr std::string_view MoveDataFile = "frmMain.MoveDataFile";
inline constexpr std::string_view MoveDataFiles = "frmMain.MoveDataFiles";

// The cards and chips.
inline constexpr std::string_view ShoeRefill = "Shoe.NewDeck";
inline constexpr std::string_view ShoeDeal = "Shoe.Deal";
inline constexpr std::string_view ShoeDealRank = "Shoe.DealSpecific";
inline constexpr std::string_view ShoeCardLookup = "Shoe.Item";
inline constexpr std::string_view HandCardLookup = "Hand.Item";
inline constexpr std::string_view ChipLookup = "Chips.Item";

// The round at the table.
inline constexpr std::string_view NewGame = "frmMain.NewGame";
inline constexpr std::string_view AdjustBet = "frmMain.AdjustPlayersBet";
// Whether the bet on the spot may be dealt to.
inline constexpr std::string_view CheckBet = "frmMain.ValidateHand";
inline constexpr std::string_view RemoveBet = "frmMain.RemoveBetPlayed";
// The opening deal of a round.
inline constexpr std::string_view OpeningDeal = "frmMain.NewHand";
inline constexpr std::string_view DealToHand = "frmMain.DealToPlayer";
inline constexpr std::string_view Stand = "frmMain.Stand";
inline constexpr std::string_view DoubleDown = "frmMain.DoubleDown";
inline constexpr std::string_view Split = "frmMain.Split";
inline constexpr std::string_view Surrender = "frmMain.Surrender";
inline constexpr std::string_view DealerPlay = "frmMain.PlayOutDealerHand";
inline constexpr std::string_view SettleInsurance = "frmMain.HandleInsurance";
inline constexpr std::string_view PayInsurance = "frmMain.InsurancePayOut";
inline constexpr std::string_view SettleSideBets = "frmMain.SideBet_Handle";
// Taking a settled hand's chips back into the table money.
inline constexpr std::string_view PayIn = "Hand.Payin";
// Telling the player's file to store what a command recorded.
inline constexpr std::string_view StoreAfterCommand = "TableEngine.SaveDue";

// What the felt shows.
inline constexpr std::string_view ResetFelt = "frmMain.ResetFelt";
// The chip rack, the player's money as chips.
inline constexpr std::string_view RebuildRack = "frmMain.DrawPlayersChips";
inline constexpr std::string_view DrawBetChips = "frmMain.DrawBettedChips";
inline constexpr std::string_view DrawInsuranceChips = "frmMain.DrawInsuranceChips";

// The table's keys, buttons and mouse.
inline constexpr std::string_view ActionButtonHighlight = "frmMain.ActionButtonHighLight";
inline constexpr std::string_view ActionButtonPress = "frmMain.ActionButtonDown";
inline constexpr std::string_view ActionButtonRelease = "frmMain.ActionButtonUp";
// The doubled name is part of the stored text.
inline constexpr std::string_view TableKeyPress = "frmMain.HotKeyDown.HotKeyDown";
inline constexpr std::string_view TableKeyRelease = "frmMain.HotKeyUp";
inline constexpr std::string_view FeltClick = "frmMain.picFelt_MouseUp";

// Training.
// Training Mode's check of a play at the table.
inline constexpr std::string_view TrainingCheck = "frmMain.CheckPlay";
inline constexpr std::string_view DrillCheck = "frmDrills.CheckPlay";
// Building the drills' deck of every hand against every up-card.
inline constexpr std::string_view DrillDeck = "frmDrills.CreateTableOrdered";
inline constexpr std::string_view DrillDeal = "frmDrills.Deal";
inline constexpr std::string_view DrillAnswer = "frmDrills.cmdAction_Click";

// The guide.
inline constexpr std::string_view GuideSpeech = "theGame.ShowMessage";
inline constexpr std::string_view GettingStartedTour = "frmMain.WizardTour_GettingStarted";
inline constexpr std::string_view BasicStrategyTour = "frmMain.WizardTour_BasicStrategy";
inline constexpr std::string_view CardCountingTour = "frmMain.WizardTour_CardCounting";
// A tour the program does not know.
inline constexpr std::string_view OtherTour = "frmMain.WizardTour";
inline constexpr std::string_view HouseRulesHelp = "frmHouseRules.WizardHelp";
inline constexpr std::string_view GameOptionsHelp = "frmGameOptions.WizardHelp";
inline constexpr std::string_view PlaySetsHelp = "frmPlaySets.WizardHelp";
inline constexpr std::string_view StrategyHelp = "frmStrategy.WizardHelp";
inline constexpr std::string_view DrillsHelp = "frmDrills.WizardHelp";
inline constexpr std::string_view CountingSystemsHelp = "frmCardCounting.WizardHelp";
inline constexpr std::string_view FlashCardsHelp = "frmFlashCards.WizardHelp";
inline constexpr std::string_view BankHelp = "frmBank.WizardHelp";
inline constexpr std::string_view StakeCalculatorHelp = "frmStakeCalculator.WizardHelp";

// The settings windows.
inline constexpr std::string_view HouseRulesLoad = "frmHouseRules.LoadValues";
// Applying the window's rules to the table.
inline constexpr std::string_view HouseRulesApply = "frmHouseRules.SaveValues";
inline constexpr std::string_view HouseRulesOpenFile = "frmHouseRules.OpenHouseRules";
inline constexpr std::string_view HouseRulesSaveFile = "frmHouseRules.SaveHouseRules";
inline constexpr std::string_view GameOptionsLoad = "frmGameOptions.LoadValues";
inline constexpr std::string_view CountingSystemSave = "frmCardCounting.SaveCountingSystem";
// Listing the data files to choose from.
inline constexpr std::string_view FileChooserList = "frmOpenDialog.FormLoad";
inline constexpr std::string_view FileChooserDelete = "frmOpenDialog.DeleteFile";
// Accepting the chosen or typed file name.
inline constexpr std::string_view FileChooserAccept = "frmOpenDialog.ValidateFileName";

// Players and money.
inline constexpr std::string_view BankListPlayers = "frmBank.loadPlayers";
inline constexpr std::string_view BankShowStatistics = "frmBank.GetPlayerStats";
inline constexpr std::string_view BankNewPlayer = "frmBank.cmdNew";
inline constexpr std::string_view BankChangeStake = "frmBank.cmdStake";
inline constexpr std::string_view BankDeletePlayer = "frmBank.cmdDelete";
inline constexpr std::string_view BankResetStatistics = "frmBank.ResetPlayerStats";
// Reading the player's stored stake back as the window closes.
inline constexpr std::string_view BankStoredStake = "frmBank.Form_Unload";
// Accepting a new player or a new stake.
inline constexpr std::string_view PlayerNameAccept = "frmGambler.CmdOk_Click";
inline constexpr std::string_view StakeCalculation = "frmStakeCalculator.Calculate";

} // namespace brelvan::fault_tag
