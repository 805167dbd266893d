#include "core/guide/dialog_help.h"

#include "recording_character.h"

#include <gtest/gtest.h>

#include <string>

namespace brelvan::guide {
namespace {

using Calls = std::vector<std::string>;

// An odd size, so that both centres fall on half pixels and round up.
constexpr ScreenRect Dialog{100, 50, 401, 301};
const std::string CentredLeft = "left 237";   // 100 + 200.5 - 64
const std::string RightEdgeLeft = "left 173"; // 100 + 200.5 - 128
const std::string Top = "top 137";            // 50 + 150.5 - 64

struct Case {
    HelpDialog dialog;
    std::string faultTag;
    Calls merlin; // what Merlin is asked to do
};

class DialogHelpTest : public ::testing::TestWithParam<Case> {};

TEST_P(DialogHelpTest, MerlinStandsOnTheWindowReadsAndSaysEverySentenceInOrder) {
    const DialogHelp& help = dialogHelp(GetParam().dialog);
    EXPECT_EQ(help.faultTag, GetParam().faultTag);
    RecordingCharacter character;
    queueDialogHelp(character, help, 1, Dialog);
    EXPECT_EQ(character.calls, GetParam().merlin);
}

TEST_P(DialogHelpTest, WithNoCharacterChosenMerlinDoesTheSame) {
    RecordingCharacter character;
    queueDialogHelp(character, dialogHelp(GetParam().dialog), 0, Dialog);
    EXPECT_EQ(character.calls, GetParam().merlin);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogHelpTest,
    ::testing::Values(
    Case{HelpDialog::HouseRules,
         "frmHouseRules.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "Changes in House Rules greatly affect the advantage you have over the House.  ",
          "Speak " "As you make changes to the House Rules, watch how your advantage changes.  ",
          "Speak " "The higher the number, the better it is for you as a player.   ",
          "Speak " "If you want to see how the advantage is calculated please see the 'House Rules' section of Help.",
          "Hide"}},
    Case{HelpDialog::GameOptions,
         "frmGameOptions.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "Don't forget, the number of Decks you select greatly affects your Basic Strategy.  ",
          "Speak " "If you're playing in Training Mode you might want to change your Basic Strategy to match the number of Decks.  ",
          "Speak " "If you're Counting Cards, penetration is very important.   ",
          "Speak " "The deeper into the pack that the Dealer shuffles the better.",
          "Hide"}},
    Case{HelpDialog::PlaySets,
         "frmPlaySets.WizardHelp",
         {RightEdgeLeft, Top, "Show", "Play Read",
          "Speak " "Play Sets allow you to combine all your rules and options into one convenient set.  \r\n",
          "Speak " "Choose your House Rules and Game Options and then select the Basic Strategy and  ",
          "Speak " "Card Counting System you want to use to attack the game.\r\n",
          "Speak " "You should give your Play Set a descriptive name like 'Golden Nugget Single Deck'.",
          "Hide"}},
    Case{HelpDialog::Strategy,
         "frmStrategy.WizardHelp",
         {RightEdgeLeft, Top, "Show", "Play Read",
          "Speak " "Here's where you define a Basic Strategy or open a saved Strategy.  \r\n",
          "Speak " "The Basic Strategy will tell you what play to make in any given situation.  ",
          "Speak " "Once you have defined your Basic Strategy you need to save it and give it a name.  ",
          "Speak " "When you're ready to begin Training Mode, click the 'Use' button and I'll tell you any time you make a wrong move. ",
          "Speak " "If you want to turn Training Mode off, just click the 'Stop Using' button.  ",
          "Hide"}},
    Case{HelpDialog::Drills,
         "frmDrills.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "This is a great tool that you can use to help teach you Basic Strategy.  ",
          "Speak " "When playing Strategy Drills you are dealt two cards to you and one up card for the Dealer.  ",
          "Speak " "The purpose of Strategy Drills is to test your playing decisions, not whether you win or lose.  ",
          "Speak " "Strategy Drills will deal you all 540 possible play combinations.  ",
          "Play Pleased",
          "Speak This is a super way to learn!",
          "Hide"}},
    Case{HelpDialog::CardCounting,
         "frmCardCounting.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "Here's where you define a Card Counting System or open an included Counting System.  \r\n",
          "Speak " "You can assign values for each card from -99 to +99.  ",
          "Speak " "Once you have defined your Counting System you need to save it and give it a name.  ",
          "Speak " "When you're ready to begin Counting Mode, click the 'Use' button.  ",
          "Speak " "If you want to turn Counting Mode off, just click the 'Stop Using' button.  ",
          "Hide"}},
    Case{HelpDialog::FlashCards,
         "frmFlashCards.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "You can use Flash Cards to flip 1 to 4 cards at a time to help you practice card counting.",
          "Speak " "Try the Auto Flip feature and sit back and watch the cards flip automatically at a preset speed.",
          "Speak " "If you use the Count Down mode, you'll be trying to count down the equivalent of 1 deck in 'X' number of seconds.",
          "Speak " "Your ultimate goal should be to count down a single deck of cards in about 30 seconds.",
          "Hide"}},
    Case{HelpDialog::Bank,
         "frmBank.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "This screen allows you to keep track of statistics for different players.  \r\n",
          "Speak " "These totals are cumulative for all games played.  ",
          "Speak " "Statistics are saved after every play so you don't have to worry about saving your game or quitting in the middle of a game.  ",
          "Speak " "If you change players or change the bank balance or playing stake for a player, a new game will be started automatically as soon as you click OK.",
          "Hide"}},
    Case{HelpDialog::StakeCalculator,
         "frmStakeCalculator.WizardHelp",
         {CentredLeft, Top, "Show", "Play Read",
          "Speak " "Want to know how much money to take on that weekend trip to Vegas?  ",
          "Speak " "The Trip Stake Calculator can tell you.  ",
          "Speak " "For a detailed description see 'Stake Calculator' in Help. ",
          "Hide"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        return info.param.faultTag.substr(3, info.param.faultTag.find('.') - 3);
    });
// clang-format on

TEST(DialogHelpAnimationTest, PeedyProcessesTheStakeCalculatorAndReadsEverywhereElse) {
    for (const HelpDialog dialog :
         {HelpDialog::HouseRules, HelpDialog::GameOptions, HelpDialog::PlaySets,
          HelpDialog::Strategy, HelpDialog::Drills, HelpDialog::CardCounting,
          HelpDialog::FlashCards, HelpDialog::Bank}) {
        EXPECT_EQ(helpAnimation(dialogHelp(dialog), 2), "Read") << dialogHelp(dialog).faultTag;
    }
    const DialogHelp& stakes = dialogHelp(HelpDialog::StakeCalculator);
    for (const auto& [agentChar, animation] :
         {std::pair{0, "Read"}, {1, "Read"}, {2, "Process"}, {3, "Read"}, {4, "Read"}}) {
        EXPECT_EQ(helpAnimation(stakes, agentChar), animation) << agentChar;
    }
    RecordingCharacter peedy;
    queueDialogHelp(peedy, stakes, 2, Dialog);
    ASSERT_GE(peedy.calls.size(), 4u);
    EXPECT_EQ(peedy.calls[3], "Play Process");
}

TEST(HelpPlacementTest, RoundsTheCentreOfAnEvenWindowExactly) {
    const ScreenRect even{0, 0, 400, 300};
    const ScreenPoint centred = onDialog(even, HelpPlacement::Centred, 100, 80);
    EXPECT_EQ(centred.x, 150);
    EXPECT_EQ(centred.y, 110);
    const ScreenPoint beside = onDialog(even, HelpPlacement::RightEdgeOnCentre, 100, 80);
    EXPECT_EQ(beside.x, 100) << "the right edge on the centre line";
    EXPECT_EQ(beside.y, 110);
    // A window partly off the left of the screen keeps the same geometry.
    EXPECT_EQ(onDialog({-300, 0, 400, 300}, HelpPlacement::Centred, 100, 80).x, -150);
}

} // namespace
} // namespace brelvan::guide
