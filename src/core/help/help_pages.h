#pragma once

#include <array>
#include <string_view>

namespace brelvan::help {

// The windows that open the help book at their own page with F1.
enum class HelpPage {
    Contents,
    Table,
    HouseRules,
    GameOptions,
    PlaySets,
    FileChooser,
    Strategy,
    ErrorLog,
    Drills,
    CardCounting,
    FlashCards,
    Bank,
    Gambler,
    StakeCalculator,
    GuideCharacter,
    GuideMessage,
    ScreenColours,
    About,
    Help, // the help window itself
};

inline constexpr std::array<HelpPage, 19> AllHelpPages = {
    HelpPage::Contents,     HelpPage::Table,           HelpPage::HouseRules,
    HelpPage::GameOptions,  HelpPage::PlaySets,        HelpPage::FileChooser,
    HelpPage::Strategy,     HelpPage::ErrorLog,        HelpPage::Drills,
    HelpPage::CardCounting, HelpPage::FlashCards,      HelpPage::Bank,
    HelpPage::Gambler,      HelpPage::StakeCalculator, HelpPage::GuideCharacter,
    HelpPage::GuideMessage, HelpPage::ScreenColours,   HelpPage::About,
    HelpPage::Help,
};

// Where F1 opens the book: a page file, with "#anchor" for a window that shares a page.
std::string_view pageTarget(HelpPage page);

} // namespace brelvan::help
