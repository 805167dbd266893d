/*
 * Turns the house rules into the analyser's Rules and range-checks the deck and split counts. It
 * also works out the blackjack and surrender payouts per unit for a bet settled in whole units,
 * and reads house rules from a settings file. An out-of-range number throws std::invalid_argument.
 */
#include "core/analysis/rules.h"

#include "core/model/rounding.h"
#include "core/settings/ini_file.h"
#include "core/settings/stored_names.h"
#include "core/util/text.h"

#include <stdexcept>
#include <string>

namespace brelvan::analysis {

namespace {

// The message gives the key, the value and the inclusive range, e.g. "is 9, outside 1 to 8" after
// the key.
int checked(const char* key, int value, int lowest, int highest) {
    if (value < lowest || value > highest) {
        throw std::invalid_argument(std::string(key) + " is " + std::to_string(value) +
                                    ", outside " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }
    return value;
}

} // namespace

Rules rulesFor(const HouseRules& house, int decks) {
    Rules rules;
    rules.decks = checked(settings::keys::NumDecks, decks, 1, 8);
    rules.hitSoft17 = house.dealerHitsSoft17;
    rules.doubleOn = house.doubleOn;
    rules.doubleAfterSplit = house.doubleAfterSplit;
    rules.doubleSoft = house.doubleSoft;
    rules.maxHands = mostHands(checked(settings::keys::NumSplits, house.maxSplits, 1, 4));
    rules.splitBy = house.splitBy;
    rules.resplitAces = house.resplitAces;
    rules.drawToSplitAces = house.drawToSplitAces;
    // Only late surrender counts; any other surrender setting leaves it off.
    rules.lateSurrender = house.surrender == SurrenderRule::Late;
    rules.peek = house.dealerPeeks;
    rules.playerLosesTies = house.playerLosesTies;
    rules.blackjackAutoWin = house.blackjackAutoWin;
    rules.doubleAnyNumberOfCards = house.doubleAnyNumberOfCards;
    rules.sixCardWin = house.sixCardWin;
    return rules;
}

void roundPayoutsForBet(Rules& rules, std::int32_t bet) {
    if (bet <= 0) {
        throw std::invalid_argument("the bet is " + std::to_string(bet) + ", not above 0");
    }
    const WholePayouts paid = wholePayoutsForBet(bet);
    const double stake = bet;
    // A bet of 5 wins 8 and keeps 2 on a surrender, giving 1.6 and 0.6 per unit; a bet of 4 gives
    // exactly 1.5 and 0.5.
    rules.blackjackPays = paid.blackjackWins / stake;
    rules.surrenderLoses = (stake - paid.surrenderKeeps) / stake;
}

WholePayouts wholePayoutsForBet(std::int32_t bet) {
    const double stake = bet;
    // Two and a half stakes are the bet returned plus its 3 to 2 win. Rounding that total and
    // taking the bet back leaves the win in whole units.
    return {text::toInt32(roundToWhole(stake * 2.5, 0)) - bet, halfOfAmount(bet)};
}

bool paysAsUsual(const Rules& rules) {
    // This compares exactly with the defaults. An even bet's quotients, such as 6/4, come out at
    // exactly 1.5, while an odd bet's whole win can never be 1.5 stakes.
    return rules.blackjackPays == Rules{}.blackjackPays &&
           rules.surrenderLoses == Rules{}.surrenderLoses;
}

void readHouseRules(const settings::IniFile& file, HouseRules& r) {
    const char* section = settings::sections::HouseRules;
    // An absent key takes the fallback, and the value is converted by text::toInt16 and then
    // range-checked. Each enum cast below therefore sees only a number in its listed range.
    auto read = [&](const char* key, int fallback, int lowest, int highest) {
        return checked(key, text::toInt16(file.getSetting(section, key, fallback)), lowest,
                       highest);
    };
    // A flag must be 0 or 1; a 2 throws instead of reading as true.
    auto readFlag = [&](const char* key, int fallback) { return read(key, fallback, 0, 1) == 1; };
    r.splitBy = static_cast<SplitRule>(read(settings::keys::SplitBase, 2, 1, 2));
    r.maxSplits = static_cast<std::int16_t>(read(settings::keys::NumSplits, 4, 1, 4));
    r.doubleOn = static_cast<DoublingRule>(read(settings::keys::DoubleDown, 1, 1, 3));
    r.dealerPeeks = static_cast<PeekRule>(read(settings::keys::DealerPeeks, 1, 0, 2));
    r.surrender = static_cast<SurrenderRule>(read(settings::keys::Surrender, 1, 1, 2));
    r.sideBet = static_cast<SideBetRule>(read(settings::keys::SidebetRead, 1, 1, 3));
    r.doubleAfterSplit = readFlag(settings::keys::DoubleDownAfterSplit, 1);
    r.doubleSoft = readFlag(settings::keys::DoubleDownSoft, 1);
    r.doubleAnyNumberOfCards = readFlag(settings::keys::DoubleDownAnyNumber, 0);
    r.dealerHitsSoft17 = readFlag(settings::keys::HitSoft17, 0);
    r.resplitAces = readFlag(settings::keys::ResplitAces, 1);
    r.drawToSplitAces = readFlag(settings::keys::DrawToSplitAce, 0);
    r.sixCardWin = readFlag(settings::keys::SixCardPlayerWin, 0);
    r.playerLosesTies = readFlag(settings::keys::PlayerLosesTie, 0);
    r.blackjackAutoWin = readFlag(settings::keys::PlayerBlackJackAutoWin, 0);
    r.insurance = readFlag(settings::keys::Insurance, 1);
}

} // namespace brelvan::analysis
