#include "core/settings/house_rules.h"

#include "core/settings/file_ops.h"
#include "core/settings/setting_steps.h"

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
    figure = static_cast<float>(static_cast<double>(figure) + amount);
}

// The deduction or bonus that grows with the deck count: 1, 2, 4 and 6-or-8 decks.
double byDecks(int decks, double one, double two, double four, double sixOrEight) {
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

void readHouseRuleKeys(SettingSteps& step, const IniFile& house, RulesAndOptions& rules) {
    const char* section = HouseRulesSection;
    step.choice(house, section, "SplitBase", SplitRule::SameRank, SplitRule::SameValue,
                SplitRule::SameRank, rules.SplitBase);
    step.ranged(house, section, "NumSplits", 4, 1, 4, rules.NumSplits);
    step.choice(house, section, "DoubleDown", DoublingRule::AnyTotal, DoublingRule::AnyTotal,
                DoublingRule::TenOrEleven, rules.DoubleDown);
    step.choice(house, section, "DealerPeeks", PeekRule::UnderAce, PeekRule::Never,
                PeekRule::UnderAceOrTen, rules.DealerPeeks);
    step.choice(house, section, "Surrender", SurrenderRule::Never, SurrenderRule::Never,
                SurrenderRule::Late, rules.Surrender);
    step.choice(house, section, "Sidebet", SideBetRule::Off, SideBetRule::Off,
                SideBetRule::OverUnder, rules.Sidebet);
    step.flag(house, section, "DoubleDownAfterSplit", true, rules.DoubleDownAfterSplit);
    step.flag(house, section, "DoubleDownSoft", true, rules.DoubleDownSoft);
    step.flag(house, section, "DoubleDownAnyNumber", false, rules.DoubleDownAnyNumber);
    step.flag(house, section, "HitSoft17", false, rules.HitSoft17);
    step.flag(house, section, "ResplitAces", true, rules.ResplitAces);
    step.flag(house, section, "DrawToSplitAce", false, rules.DrawToSplitAce);
    step.flag(house, section, "SixCardPlayerWin", false, rules.SixCardPlayerWin);
    step.flag(house, section, "PlayerLosesTie", false, rules.PlayerLosesTie);
    step.flag(house, section, "PlayerBlackJackAutoWin", false, rules.PlayerBlackJackAutoWin);
    step.flag(house, section, "Insurance", true, rules.Insurance);
}

bool writeHouseRuleKeys(const IniFile& store, const RulesAndOptions& r) {
    const std::vector<std::pair<std::string, SettingValue>> entries = {
        {"SplitBase", static_cast<int>(r.SplitBase)},
        {"NumSplits", r.NumSplits},
        {"DoubleDown", static_cast<int>(r.DoubleDown)},
        {"DealerPeeks", static_cast<int>(r.DealerPeeks)},
        {"Surrender", static_cast<int>(r.Surrender)},
        {"SideBet", static_cast<int>(r.Sidebet)},
        {"DoubleDownAfterSplit", flag(r.DoubleDownAfterSplit)},
        {"DoubleDownSoft", flag(r.DoubleDownSoft)},
        {"DoubleDownAnyNumber", flag(r.DoubleDownAnyNumber)},
        {"HitSoft17", flag(r.HitSoft17)},
        {"ResplitAces", flag(r.ResplitAces)},
        {"DrawToSplitAce", flag(r.DrawToSplitAce)},
        {"SixCardPlayerWin", flag(r.SixCardPlayerWin)},
        {"PlayerLosesTie", flag(r.PlayerLosesTie)},
        {"PlayerBlackJackAutoWin", flag(r.PlayerBlackJackAutoWin)},
        {"DealerBlackJackAutoWin", 0},
        {"DealHoleCardFaceUp", 0},
        {"DealerNoHoleCard", 0},
        {"Insurance", flag(r.Insurance)},
    };
    return store.SaveSettings(HouseRulesSection, entries);
}

float AdvantageEstimate(const RulesAndOptions& r) {
    const int decks = r.NumDecks;
    float figure = 0.01F;
    adjust(figure, -byDecks(decks, 0, 0.35, 0.51, decks == 8 ? 0.58 : 0.56));
    if (r.NumSplits == 1) {
        adjust(figure, -byDecks(decks, 0.02, 0.04, 0.05, 0.06));
    }
    if (r.DoubleDown == DoublingRule::NineTenOrEleven) {
        adjust(figure, -0.28);
    } else if (r.DoubleDown == DoublingRule::TenOrEleven) {
        adjust(figure, -0.14);
    }
    if (r.Surrender == SurrenderRule::Late) {
        adjust(figure, decks == 1 ? 0.02 : 0.09);
    }
    if (r.DoubleDownAfterSplit) {
        adjust(figure, 0.14);
    }
    if (r.HitSoft17) {
        adjust(figure, -0.20);
    }
    if (r.ResplitAces) {
        adjust(figure, byDecks(decks, 0.03, 0.04, 0.05, 0.06));
    }
    if (r.DrawToSplitAce) {
        adjust(figure, 0.14);
    }
    if (r.SixCardPlayerWin) {
        adjust(figure, 0.17);
    }
    if (r.DoubleDownAnyNumber) {
        adjust(figure, 0.22);
    }
    if (r.DoubleDownSoft) {
        adjust(figure, 0.14);
    }
    if (r.PlayerBlackJackAutoWin) {
        adjust(figure, 0.20);
    }
    if (r.PlayerLosesTie) {
        adjust(figure, -1);
    }
    return figure;
}

std::string advantageLine(const RulesAndOptions& rules) {
    const double figure = AdvantageEstimate(rules);
    // Hundredths, halves away from zero; a figure that shows as zero has no sign.
    const long hundredths = std::lround(std::fabs(figure) * 100);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%s%02ld.%02ld", figure < 0 && hundredths != 0 ? "-" : "",
                  hundredths / 100, hundredths % 100);
    return "Advantage: " + std::string(shown) + " (" + std::to_string(rules.NumDecks) + " Decks)";
}

std::string houseRulesNameLine(const std::filesystem::path& houseRules) {
    const std::string name = FileBaseName(houseRules.string());
    return "Name: " + (name.empty() ? std::string("Current") : name);
}

std::string storedHouseRules(const std::filesystem::path& houseRules) {
    return "\\DATA\\" + FileBaseName(houseRules.string()) + ".HRL";
}

void copyHouseRules(const RulesAndOptions& from, RulesAndOptions& to) {
    to.HouseRules = from.HouseRules;
    to.SplitBase = from.SplitBase;
    to.NumSplits = from.NumSplits;
    to.DoubleDown = from.DoubleDown;
    to.DealerPeeks = from.DealerPeeks;
    to.Surrender = from.Surrender;
    to.Sidebet = from.Sidebet;
    to.DoubleDownAfterSplit = from.DoubleDownAfterSplit;
    to.DoubleDownSoft = from.DoubleDownSoft;
    to.DoubleDownAnyNumber = from.DoubleDownAnyNumber;
    to.HitSoft17 = from.HitSoft17;
    to.ResplitAces = from.ResplitAces;
    to.DrawToSplitAce = from.DrawToSplitAce;
    to.SixCardPlayerWin = from.SixCardPlayerWin;
    to.PlayerLosesTie = from.PlayerLosesTie;
    to.PlayerBlackJackAutoWin = from.PlayerBlackJackAutoWin;
    to.Insurance = from.Insurance;
    to.DealHoleCardFaceUp = from.DealHoleCardFaceUp;
    to.DealerNoHoleCard = from.DealerNoHoleCard;
}

} // namespace brelvan::settings
