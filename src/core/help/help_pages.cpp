/*
 * Maps each window's help page to the book target F1 opens: a page file with an optional "#anchor"
 * naming a place on it. Windows that share a page point at different anchors on it, such as Bank
 * and Gambler on the players page.
 */
#include "core/help/help_pages.h"

namespace brelvan::help {

std::string_view pageTarget(HelpPage page) {
    switch (page) {
    case HelpPage::Contents:
        return "contents.html";
    case HelpPage::Table:
        return "table.html";
    case HelpPage::HouseRules:
        return "house_rules_window.html";
    case HelpPage::GameOptions:
        return "game_options.html";
    case HelpPage::PlaySets:
        return "play_sets.html";
    case HelpPage::FileChooser:
        return "file_chooser.html";
    case HelpPage::Strategy:
        return "strategy_window.html";
    case HelpPage::ErrorLog:
        return "training_mode.html#error-log";
    case HelpPage::Drills:
        return "drills.html";
    case HelpPage::CardCounting:
        return "counting_window.html";
    case HelpPage::FlashCards:
        return "flash_cards.html";
    case HelpPage::Bank:
        return "players.html";
    case HelpPage::Gambler:
        return "players.html#player-details";
    case HelpPage::StakeCalculator:
        return "stake_calculator.html";
    case HelpPage::GuideCharacter:
        return "guide.html#choosing";
    case HelpPage::GuideMessage:
        return "guide.html#messages";
    case HelpPage::ScreenColours:
        return "screen_colors.html";
    case HelpPage::About:
        return "about.html";
    case HelpPage::Help:
        return "contents.html#using-help";
    }
    // Reached only for a value outside the listed enumerators, since each of those returns above;
    // such a value falls back to the contents page.
    return "contents.html";
}

} // namespace brelvan::help
