/*
 * Pins the text of each fault_tag constant listed here to a literal written in this file, and
 * checks that no two listed constants share one text. Each row holds the constant's name, which is
 * used only in failure messages, the constant itself, and the literal it must equal. Changing a
 * listed constant's text fails that row. A constant that is not listed is not checked at all, so
 * each new tag needs its own row here.
 */
#include "core/shell/fault_tags.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace brelvan {
namespace {

// Every tag with the text reports store, written out here on its own: renaming a constant in
// the code must never change what a report says.
struct StoredTag {
    // The constant's identifier as plain text, used only to name the row in a failure message.
    std::string_view name;
    // The value of the fault_tag constant under test.
    std::string_view tag;
    // The exact text that reports must keep for this place; comparing against it catches any
    // change to the constant's value.
    std::string_view stored;
};

TEST(FaultTagsTest, EveryTagKeepsItsStoredText) {
    // Rows may come in any order, since each is checked on its own. The stored text need not
    // follow the constant's name: TableKeyPress, for one, keeps frmMain.HotKeyDown.HotKeyDown with
    // its repeated part exactly as listed.
    const StoredTag tags[] = {
        {"ProgramStart", fault_tag::ProgramStart, "SubMainErr"},
        {"TableWindowStart", fault_tag::TableWindowStart, "frmMain.Form_Load"},
        {"LoadSettings", fault_tag::LoadSettings, "theGame.LoadRulesAndOptions"},
        {"MoveDataFile", fault_tag::MoveDataFile, "frmMain.MoveDataFile"},
        {"MoveDataFiles", fault_tag::MoveDataFiles, "frmMain.MoveDataFiles"},
        {"ShoeRefill", fault_tag::ShoeRefill, "Shoe.NewDeck"},
        {"ShoeDeal", fault_tag::ShoeDeal, "Shoe.Deal"},
        {"ShoeDealRank", fault_tag::ShoeDealRank, "Shoe.DealSpecific"},
        {"ShoeCardLookup", fault_tag::ShoeCardLookup, "Shoe.Item"},
        {"HandCardLookup", fault_tag::HandCardLookup, "Hand.Item"},
        {"ChipLookup", fault_tag::ChipLookup, "Chips.Item"},
        {"NewGame", fault_tag::NewGame, "frmMain.NewGame"},
        {"AdjustBet", fault_tag::AdjustBet, "frmMain.AdjustPlayersBet"},
        {"CheckBet", fault_tag::CheckBet, "frmMain.ValidateHand"},
        {"RemoveBet", fault_tag::RemoveBet, "frmMain.RemoveBetPlayed"},
        {"OpeningDeal", fault_tag::OpeningDeal, "frmMain.NewHand"},
        {"DealToHand", fault_tag::DealToHand, "frmMain.DealToPlayer"},
        {"Stand", fault_tag::Stand, "frmMain.Stand"},
        {"DoubleDown", fault_tag::DoubleDown, "frmMain.DoubleDown"},
        {"Split", fault_tag::Split, "frmMain.Split"},
        {"Surrender", fault_tag::Surrender, "frmMain.Surrender"},
        {"DealerPlay", fault_tag::DealerPlay, "frmMain.PlayOutDealerHand"},
        {"SettleInsurance", fault_tag::SettleInsurance, "frmMain.HandleInsurance"},
        {"PayInsurance", fault_tag::PayInsurance, "frmMain.InsurancePayOut"},
        {"SettleSideBets", fault_tag::SettleSideBets, "frmMain.SideBet_Handle"},
        {"PayIn", fault_tag::PayIn, "Hand.Payin"},
        {"StoreAfterCommand", fault_tag::StoreAfterCommand, "TableEngine.SaveDue"},
        {"ResetFelt", fault_tag::ResetFelt, "frmMain.ResetFelt"},
        {"RebuildRack", fault_tag::RebuildRack, "frmMain.DrawPlayersChips"},
        {"DrawBetChips", fault_tag::DrawBetChips, "frmMain.DrawBettedChips"},
        {"DrawInsuranceChips", fault_tag::DrawInsuranceChips, "frmMain.DrawInsuranceChips"},
        {"ActionButtonHighlight", fault_tag::ActionButtonHighlight,
         "frmMain.ActionButtonHighLight"},
        {"ActionButtonPress", fault_tag::ActionButtonPress, "frmMain.ActionButtonDown"},
        {"ActionButtonRelease", fault_tag::ActionButtonRelease, "frmMain.ActionButtonUp"},
        {"TableKeyPress", fault_tag::TableKeyPress, "frmMain.HotKeyDown.HotKeyDown"},
        {"TableKeyRelease", fault_tag::TableKeyRelease, "frmMain.HotKeyUp"},
        {"FeltClick", fault_tag::FeltClick, "frmMain.picFelt_MouseUp"},
        {"TrainingCheck", fault_tag::TrainingCheck, "frmMain.CheckPlay"},
        {"DrillCheck", fault_tag::DrillCheck, "frmDrills.CheckPlay"},
        {"DrillDeck", fault_tag::DrillDeck, "frmDrills.CreateTableOrdered"},
        {"DrillDeal", fault_tag::DrillDeal, "frmDrills.Deal"},
        {"DrillAnswer", fault_tag::DrillAnswer, "frmDrills.cmdAction_Click"},
        {"GuideSpeech", fault_tag::GuideSpeech, "theGame.ShowMessage"},
        {"GettingStartedTour", fault_tag::GettingStartedTour, "frmMain.WizardTour_GettingStarted"},
        {"BasicStrategyTour", fault_tag::BasicStrategyTour, "frmMain.WizardTour_BasicStrategy"},
        {"CardCountingTour", fault_tag::CardCountingTour, "frmMain.WizardTour_CardCounting"},
        {"OtherTour", fault_tag::OtherTour, "frmMain.WizardTour"},
        {"HouseRulesHelp", fault_tag::HouseRulesHelp, "frmHouseRules.WizardHelp"},
        {"GameOptionsHelp", fault_tag::GameOptionsHelp, "frmGameOptions.WizardHelp"},
        {"PlaySetsHelp", fault_tag::PlaySetsHelp, "frmPlaySets.WizardHelp"},
        {"StrategyHelp", fault_tag::StrategyHelp, "frmStrategy.WizardHelp"},
        {"DrillsHelp", fault_tag::DrillsHelp, "frmDrills.WizardHelp"},
        {"CountingSystemsHelp", fault_tag::CountingSystemsHelp, "frmCardCounting.WizardHelp"},
        {"FlashCardsHelp", fault_tag::FlashCardsHelp, "frmFlashCards.WizardHelp"},
        {"BankHelp", fault_tag::BankHelp, "frmBank.WizardHelp"},
        {"StakeCalculatorHelp", fault_tag::StakeCalculatorHelp, "frmStakeCalculator.WizardHelp"},
        {"HouseRulesLoad", fault_tag::HouseRulesLoad, "frmHouseRules.LoadValues"},
        {"HouseRulesApply", fault_tag::HouseRulesApply, "frmHouseRules.SaveValues"},
        {"HouseRulesOpenFile", fault_tag::HouseRulesOpenFile, "frmHouseRules.OpenHouseRules"},
        {"HouseRulesSaveFile", fault_tag::HouseRulesSaveFile, "frmHouseRules.SaveHouseRules"},
        {"GameOptionsLoad", fault_tag::GameOptionsLoad, "frmGameOptions.LoadValues"},
        {"CountingSystemSave", fault_tag::CountingSystemSave, "frmCardCounting.SaveCountingSystem"},
        {"FileChooserList", fault_tag::FileChooserList, "frmOpenDialog.FormLoad"},
        {"FileChooserDelete", fault_tag::FileChooserDelete, "frmOpenDialog.DeleteFile"},
        {"FileChooserAccept", fault_tag::FileChooserAccept, "frmOpenDialog.ValidateFileName"},
        {"BankListPlayers", fault_tag::BankListPlayers, "frmBank.loadPlayers"},
        {"BankShowStatistics", fault_tag::BankShowStatistics, "frmBank.GetPlayerStats"},
        {"BankNewPlayer", fault_tag::BankNewPlayer, "frmBank.cmdNew"},
        {"BankChangeStake", fault_tag::BankChangeStake, "frmBank.cmdStake"},
        {"BankDeletePlayer", fault_tag::BankDeletePlayer, "frmBank.cmdDelete"},
        {"BankResetStatistics", fault_tag::BankResetStatistics, "frmBank.ResetPlayerStats"},
        {"BankStoredStake", fault_tag::BankStoredStake, "frmBank.Form_Unload"},
        {"PlayerNameAccept", fault_tag::PlayerNameAccept, "frmGambler.CmdOk_Click"},
        {"StakeCalculation", fault_tag::StakeCalculation, "frmStakeCalculator.Calculate"},
    };
    // Collects the stored texts seen so far; insert sets .second to false when a text is already
    // present.
    std::set<std::string_view> distinct;
    for (const StoredTag& t : tags) {
        // Compares the constant with its literal; the name after << says which row failed.
        EXPECT_EQ(t.tag, t.stored) << t.name;
        // Two rows with one text fail here, naming the text, because a report could then not tell
        // the two places apart.
        EXPECT_TRUE(distinct.insert(t.stored).second) << t.stored << " names two places";
    }
}

} // namespace
} // namespace brelvan
