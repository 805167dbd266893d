#include "core/analysis/settings_rules.h"

#include "core/model/rounding.h"
#include "core/util/text.h"

#include <stdexcept>
#include <string>

namespace brelvan::analysis {

namespace {

int checked(const char* key, int value, int lowest, int highest) {
    if (value < lowest || value > highest) {
        throw std::invalid_argument(std::string(key) + " is " + std::to_string(value) +
                                    ", outside " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }
    return value;
}

} // namespace

Rules rulesFromSettings(const settings::RulesAndOptions& r) {
    Rules rules;
    rules.decks = checked("NumDecks", r.NumDecks, 1, 8);
    rules.hitSoft17 = r.HitSoft17;
    rules.doubleOn = static_cast<DoubleOn>(static_cast<int>(r.DoubleDown) - 1);
    rules.doubleAfterSplit = r.DoubleDownAfterSplit;
    rules.doubleSoft = r.DoubleDownSoft;
    rules.maxHands = checked("NumSplits", r.NumSplits, 1, 4) + 1;
    rules.splitBy = r.SplitBase == settings::SplitRule::SameValue ? SplitBy::Value : SplitBy::Rank;
    rules.resplitAces = r.ResplitAces;
    rules.drawToSplitAces = r.DrawToSplitAce;
    rules.lateSurrender = r.Surrender == settings::SurrenderRule::Late;
    rules.peek = static_cast<Peek>(static_cast<int>(r.DealerPeeks));
    rules.playerLosesTies = r.PlayerLosesTie;
    rules.blackjackAutoWin = r.PlayerBlackJackAutoWin;
    rules.doubleAnyNumberOfCards = r.DoubleDownAnyNumber;
    rules.sixCardWin = r.SixCardPlayerWin;
    return rules;
}

void roundPayoutsForBet(Rules& rules, std::int32_t bet) {
    if (bet <= 0) {
        throw std::invalid_argument("the bet is " + std::to_string(bet) + ", not above 0");
    }
    const WholePayouts paid = wholePayoutsForBet(bet);
    const double stake = bet;
    rules.blackjackPays = paid.blackjackWins / stake;
    rules.surrenderLoses = (stake - paid.surrenderKeeps) / stake;
}

WholePayouts wholePayoutsForBet(std::int32_t bet) {
    const double stake = bet;
    return {text::toInt32(RoundToWhole(stake * 2.5, 0)) - bet, halfOfAmount(bet)};
}

bool paysAsUsual(const Rules& rules) {
    return rules.blackjackPays == Rules{}.blackjackPays &&
           rules.surrenderLoses == Rules{}.surrenderLoses;
}

void readHouseRules(const settings::IniFile& file, settings::RulesAndOptions& r) {
    const char* section = "House Rules";
    auto read = [&](const char* key, int fallback, int lowest, int highest) {
        return checked(key, text::toInt16(file.GetSetting(section, key, fallback)), lowest,
                       highest);
    };
    auto readFlag = [&](const char* key, int fallback) { return read(key, fallback, 0, 1) == 1; };
    r.SplitBase = static_cast<settings::SplitRule>(read("SplitBase", 2, 1, 2));
    r.NumSplits = static_cast<std::int16_t>(read("NumSplits", 4, 1, 4));
    r.DoubleDown = static_cast<settings::DoublingRule>(read("DoubleDown", 1, 1, 3));
    r.DealerPeeks = static_cast<settings::PeekRule>(read("DealerPeeks", 1, 0, 2));
    r.Surrender = static_cast<settings::SurrenderRule>(read("Surrender", 1, 1, 2));
    r.Sidebet = static_cast<settings::SideBetRule>(read("Sidebet", 1, 1, 3));
    r.DoubleDownAfterSplit = readFlag("DoubleDownAfterSplit", 1);
    r.DoubleDownSoft = readFlag("DoubleDownSoft", 1);
    r.DoubleDownAnyNumber = readFlag("DoubleDownAnyNumber", 0);
    r.HitSoft17 = readFlag("HitSoft17", 0);
    r.ResplitAces = readFlag("ResplitAces", 1);
    r.DrawToSplitAce = readFlag("DrawToSplitAce", 0);
    r.SixCardPlayerWin = readFlag("SixCardPlayerWin", 0);
    r.PlayerLosesTie = readFlag("PlayerLosesTie", 0);
    r.PlayerBlackJackAutoWin = readFlag("PlayerBlackJackAutoWin", 0);
    r.Insurance = readFlag("Insurance", 1);
}

} // namespace brelvan::analysis
