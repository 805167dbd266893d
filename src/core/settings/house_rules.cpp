/*
 * Reads and writes the "HouseRules" section of a store and derives an estimated player advantage,
 * with the display lines and stored path of a house-rules file. readHouseRuleKeys gives each key
 * its default and allowed range through SettingSteps; writeHouseRuleKeys sends all keys in one
 * saveSettings call. advantageEstimate starts from a base figure and applies one adjust per deck
 * count and rule, and advantageLine formats that figure for display.
 */
#include "core/settings/house_rules.h"

#include "core/settings/file_ops.h"
#include "core/settings/setting_steps.h"
#include "core/settings/stored_names.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace brelvan::settings {

namespace {

int flag(bool on) {
    return on ? 1 : 0;
}

// One step of the estimate: the figure goes to double precision, takes the constant, and is
// kept in single precision again.
void adjust(float& figure, double amount) {
    // Rounding back to float after every step gives the value of a single-precision running total,
    // which can differ in the last digit from summing in double and rounding once.
    figure = static_cast<float>(static_cast<double>(figure) + amount);
}

// The deduction or bonus that grows with the deck count: 1, 2, 4 and 6-or-8 decks.
double byDecks(int decks, double one, double two, double four, double sixOrEight) {
    // Counts other than 1, 2, 4, 6 and 8 give 0, so such a count takes no deduction or bonus.
    switch (decks) {
    case 1:
        return one;
    case 2:
        return two;
    case 4:
        return four;
    case 6:
    case 8:
        return sixOrEight;
    default:
        return 0;
    }
}

} // namespace

void readHouseRuleKeys(SettingSteps& step, const IniFile& house, Settings& rules) {
    const char* section = sections::HouseRules;
    // As with ranged, the arguments after the key are the default, then the lowest and highest
    // value accepted.
    step.choice(house, section, keys::SplitBase, SplitRule::SameRank, SplitRule::SameValue,
                SplitRule::SameRank, rules.houseRules.splitBy);
    step.ranged(house, section, keys::NumSplits, 4, 1, 4, rules.houseRules.maxSplits);
    step.choice(house, section, keys::DoubleDown, DoublingRule::AnyTotal, DoublingRule::AnyTotal,
                DoublingRule::TenOrEleven, rules.houseRules.doubleOn);
    step.choice(house, section, keys::DealerPeeks, PeekRule::UnderAce, PeekRule::Never,
                PeekRule::UnderAceOrTen, rules.houseRules.dealerPeeks);
    step.choice(house, section, keys::Surrender, SurrenderRule::Never, SurrenderRule::Never,
                SurrenderRule::Late, rules.houseRules.surrender);
    // The side bet is read from keys::SidebetRead, while writeHouseRuleKeys stores it under
    // keys::SideBetWritten.
    step.choice(house, section, keys::SidebetRead, SideBetRule::Off, SideBetRule::Off,
                SideBetRule::OverUnder, rules.houseRules.sideBet);
    step.flag(house, section, keys::DoubleDownAfterSplit, true, rules.houseRules.doubleAfterSplit);
    step.flag(house, section, keys::DoubleDownSoft, true, rules.houseRules.doubleSoft);
    step.flag(house, section, keys::DoubleDownAnyNumber, false,
              rules.houseRules.doubleAnyNumberOfCards);
    step.flag(house, section, keys::HitSoft17, false, rules.houseRules.dealerHitsSoft17);
    step.flag(house, section, keys::ResplitAces, true, rules.houseRules.resplitAces);
    step.flag(house, section, keys::DrawToSplitAce, false, rules.houseRules.drawToSplitAces);
    step.flag(house, section, keys::SixCardPlayerWin, false, rules.houseRules.sixCardWin);
    step.flag(house, section, keys::PlayerLosesTie, false, rules.houseRules.playerLosesTies);
    step.flag(house, section, keys::PlayerBlackJackAutoWin, false,
              rules.houseRules.blackjackAutoWin);
    step.flag(house, section, keys::Insurance, true, rules.houseRules.insurance);
}

bool writeHouseRuleKeys(const IniFile& store, const Settings& r) {
    // Enumerations go out as their integer values, which are what the choice steps of
    // readHouseRuleKeys compare against.
    const std::vector<std::pair<std::string, SettingValue>> entries = {
        {keys::SplitBase, static_cast<int>(r.houseRules.splitBy)},
        {keys::NumSplits, r.houseRules.maxSplits},
        {keys::DoubleDown, static_cast<int>(r.houseRules.doubleOn)},
        {keys::DealerPeeks, static_cast<int>(r.houseRules.dealerPeeks)},
        {keys::Surrender, static_cast<int>(r.houseRules.surrender)},
        {keys::SideBetWritten, static_cast<int>(r.houseRules.sideBet)},
        {keys::DoubleDownAfterSplit, flag(r.houseRules.doubleAfterSplit)},
        {keys::DoubleDownSoft, flag(r.houseRules.doubleSoft)},
        {keys::DoubleDownAnyNumber, flag(r.houseRules.doubleAnyNumberOfCards)},
        {keys::HitSoft17, flag(r.houseRules.dealerHitsSoft17)},
        {keys::ResplitAces, flag(r.houseRules.resplitAces)},
        {keys::DrawToSplitAce, flag(r.houseRules.drawToSplitAces)},
        {keys::SixCardPlayerWin, flag(r.houseRules.sixCardWin)},
        {keys::PlayerLosesTie, flag(r.houseRules.playerLosesTies)},
        {keys::PlayerBlackJackAutoWin, flag(r.houseRules.blackjackAutoWin)},
        {keys::DealerBlackJackAutoWin, 0},
        {keys::DealHoleCardFaceUp, 0},
        {keys::DealerNoHoleCard, 0},
        {keys::Insurance, flag(r.houseRules.insurance)},
    };
    return store.saveSettings(sections::HouseRules, entries);
}

float advantageEstimate(const HouseRules& r, int decks) {
    // The figure is in percent and is changed only through adjust, one rule at a time in this
    // order.
    float figure = 0.01F;
    // The 6-or-8 entry is chosen here per count: 1 deck 0, 2 decks 0.35, 4 decks 0.51, 6 decks
    // 0.56, 8 decks 0.58.
    adjust(figure, -byDecks(decks, 0, 0.35, 0.51, decks == 8 ? 0.58 : 0.56));
    if (r.maxSplits == 1) {
        adjust(figure, -byDecks(decks, 0.02, 0.04, 0.05, 0.06));
    }
    if (r.doubleOn == DoublingRule::NineTenOrEleven) {
        adjust(figure, -0.28);
    } else if (r.doubleOn == DoublingRule::TenOrEleven) {
        adjust(figure, -0.14);
    }
    if (r.surrender == SurrenderRule::Late) {
        // One deck gains 0.02; every other count, including ones byDecks does not know, gains
        // 0.09.
        adjust(figure, decks == 1 ? 0.02 : 0.09);
    }
    if (r.doubleAfterSplit) {
        adjust(figure, 0.14);
    }
    if (r.dealerHitsSoft17) {
        adjust(figure, -0.20);
    }
    if (r.resplitAces) {
        adjust(figure, byDecks(decks, 0.03, 0.04, 0.05, 0.06));
    }
    if (r.drawToSplitAces) {
        adjust(figure, 0.14);
    }
    if (r.sixCardWin) {
        adjust(figure, 0.17);
    }
    if (r.doubleAnyNumberOfCards) {
        adjust(figure, 0.22);
    }
    if (r.doubleSoft) {
        adjust(figure, 0.14);
    }
    if (r.blackjackAutoWin) {
        adjust(figure, 0.20);
    }
    // Worked case: 1 deck, splits allowed, any total, no surrender, with doubling after splits,
    // doubling soft and resplitting aces gives 0.01 + 0.14 + 0.03 + 0.14 = 0.32.
    if (r.playerLosesTies) {
        // Losing ties costs a whole point, more than any other rule here.
        adjust(figure, -1);
    }
    return figure;
}

std::string advantageLine(const HouseRules& rules, int decks) {
    const double figure = advantageEstimate(rules, decks);
    // Hundredths, halves away from zero; a figure that shows as zero has no sign.
    const long hundredths = std::lround(std::fabs(figure) * 100);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%s%02ld.%02ld", figure < 0 && hundredths != 0 ? "-" : "",
                  hundredths / 100, hundredths % 100);
    return "Advantage: " + std::string(shown) + " (" + std::to_string(decks) + " Decks)";
}

// fileBaseName gives empty text for an empty path or a name without a dot, and either shows as
// "Current".
std::string houseRulesNameLine(const std::filesystem::path& houseRules) {
    const std::string name = fileBaseName(houseRules.string());
    return "Name: " + (name.empty() ? std::string("Current") : name);
}

std::string storedHouseRules(const std::filesystem::path& houseRules) {
    return "\\DATA\\" + fileBaseName(houseRules.string()) + ".HRL";
}

// Game options and other selections are left as `to` had them.
void copyHouseRules(const Settings& from, Settings& to) {
    to.selections.houseRulesFile = from.selections.houseRulesFile;
    to.houseRules = from.houseRules;
}

} // namespace brelvan::settings
