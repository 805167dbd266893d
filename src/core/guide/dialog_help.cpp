#include "core/guide/dialog_help.h"

#include "core/guide/character.h"
#include "core/shell/fault_tags.h"

#include <array>
#include <string>

namespace brelvan::guide {

namespace {

constexpr int Peedy = 2;
constexpr auto Play = HelpStep::Kind::Play;
constexpr auto Speak = HelpStep::Kind::Speak;

// The sentences are spoken one by one, exactly as written here: the spaces after them and the
// line breaks are part of what the balloon shows.
// clang-format off
constexpr HelpStep HouseRulesSteps[] = {
    {Speak, "Changes in House Rules greatly affect the advantage you have over the House.  "},
    {Speak, "As you make changes to the House Rules, watch how your advantage changes.  "},
    {Speak, "The higher the number, the better it is for you as a player.   "},
    {Speak, "If you want to see how the advantage is calculated please see the 'House Rules' section of Help."},
};

constexpr HelpStep GameOptionsSteps[] = {
    {Speak, "Don't forget, the number of Decks you select greatly affects your Basic Strategy.  "},
    {Speak, "If you're playing in Training Mode you might want to change your Basic Strategy to match the number of Decks.  "},
    {Speak, "If you're Counting Cards, penetration is very important.   "},
    {Speak, "The deeper into the pack that the Dealer shuffles the better."},
};

constexpr HelpStep PlaySetsSteps[] = {
    {Speak, "Play Sets allow you to combine all your rules and options into one convenient set.  \r\n"},
    {Speak, "Choose your House Rules and Game Options and then select the Basic Strategy and  "},
    {Speak, "Card Counting System you want to use to attack the game.\r\n"},
    {Speak, "You should give your Play Set a descriptive name like 'Golden Nugget Single Deck'."},
};

constexpr HelpStep StrategySteps[] = {
    {Speak, "Here's where you define a Basic Strategy or open a saved Strategy.  \r\n"},
    {Speak, "The Basic Strategy will tell you what play to make in any given situation.  "},
    {Speak, "Once you have defined your Basic Strategy you need to save it and give it a name.  "},
    {Speak, "When you're ready to begin Training Mode, click the 'Use' button and I'll tell you any time you make a wrong move. "},
    {Speak, "If you want to turn Training Mode off, just click the 'Stop Using' button.  "},
};

constexpr HelpStep DrillsSteps[] = {
    {Speak, "This is a great tool that you can use to help teach you Basic Strategy.  "},
    {Speak, "When playing Strategy Drills you are dealt two cards to you and one up card for the Dealer.  "},
    {Speak, "The purpose of Strategy Drills is to test your playing decisions, not whether you win or lose.  "},
    {Speak, "Strategy Drills will deal you all 540 possible play combinations.  "},
    {Play, "Pleased"},
    {Speak, "This is a super way to learn!"},
};

constexpr HelpStep CardCountingSteps[] = {
    {Speak, "Here's where you define a Card Counting System or open an included Counting System.  \r\n"},
    {Speak, "You can assign values for each card from -99 to +99.  "},
    {Speak, "Once you have defined your Counting System you need to save it and give it a name.  "},
    {Speak, "When you're ready to begin Counting Mode, click the 'Use' button.  "},
    {Speak, "If you want to turn Counting Mode off, just click the 'Stop Using' button.  "},
};

constexpr HelpStep FlashCardsSteps[] = {
    {Speak, "You can use Flash Cards to flip 1 to 4 cards at a time to help you practice card counting."},
    {Speak, "Try the Auto Flip feature and sit back and watch the cards flip automatically at a preset speed."},
    {Speak, "If you use the Count Down mode, you'll be trying to count down the equivalent of 1 deck in 'X' number of seconds."},
    {Speak, "Your ultimate goal should be to count down a single deck of cards in about 30 seconds."},
};

constexpr HelpStep BankSteps[] = {
    {Speak, "This screen allows you to keep track of statistics for different players.  \r\n"},
    {Speak, "These totals are cumulative for all games played.  "},
    {Speak, "Statistics are saved after every play so you don't have to worry about saving your game or quitting in the middle of a game.  "},
    {Speak, "If you change players or change the bank balance or playing stake for a player, a new game will be started automatically as soon as you click OK."},
};

constexpr HelpStep StakeCalculatorSteps[] = {
    {Speak, "Want to know how much money to take on that weekend trip to Vegas?  "},
    {Speak, "The Trip Stake Calculator can tell you.  "},
    {Speak, "For a detailed description see 'Stake Calculator' in Help. "},
};
// clang-format on

using enum HelpPlacement;

// In the order of `HelpDialog`.
const std::array<DialogHelp, 9> Helps = {{
    {fault_tag::HouseRulesHelp, Centred, "Read", "", HouseRulesSteps},
    {fault_tag::GameOptionsHelp, Centred, "Read", "", GameOptionsSteps},
    {fault_tag::PlaySetsHelp, RightEdgeOnCentre, "Read", "", PlaySetsSteps},
    {fault_tag::StrategyHelp, RightEdgeOnCentre, "Read", "", StrategySteps},
    {fault_tag::DrillsHelp, Centred, "Read", "", DrillsSteps},
    {fault_tag::CountingSystemsHelp, Centred, "Read", "", CardCountingSteps},
    {fault_tag::FlashCardsHelp, Centred, "Read", "", FlashCardsSteps},
    {fault_tag::BankHelp, Centred, "Read", "", BankSteps},
    {fault_tag::StakeCalculatorHelp, Centred, "Read", "Process", StakeCalculatorSteps},
}};

} // namespace

const DialogHelp& dialogHelp(HelpDialog dialog) {
    return Helps.at(static_cast<std::size_t>(dialog));
}

std::string_view helpAnimation(const DialogHelp& help, int agentChar) {
    return agentChar == Peedy && !help.peedyAnimation.empty() ? help.peedyAnimation
                                                              : help.animation;
}

void queueDialogHelp(Character& character, const DialogHelp& help, int agentChar,
                     const ScreenRect& dialog) {
    const ScreenPoint place =
        onDialog(dialog, help.placement, character.width(), character.height());
    character.setLeft(place.x);
    character.setTop(place.y);
    character.show();
    character.play(std::string(helpAnimation(help, agentChar)));
    for (const HelpStep& step : help.steps) {
        if (step.kind == HelpStep::Kind::Play) {
            character.play(std::string(step.text));
        } else {
            character.speak(std::string(step.text));
        }
    }
    character.hide();
}

} // namespace brelvan::guide
