/*
 * Builds the analyser's Rules from the stored settings, turning the stored house-rule enumerations
 * into the analyser's own. It also computes payouts per unit for a bet settled in whole units. It
 * reads the House Rules section of a settings file into the settings' house rules, and an
 * out-of-range number throws std::invalid_argument naming its key.
 */
#include "core/analysis/settings_rules.h"

#include "core/model/rounding.h"
#include "core/util/text.h"

#include <stdexcept>
#include <string>

namespace brelvan::analysis {

namespace {

// The message gives the key, the value and then the inclusive range.
int checked(const char* key, int value, int lowest, int highest) {
    if (value < lowest || value > highest) {
        throw std::invalid_argument(std::string(key) + " is " + std::to_string(value) +
                                    ", outside " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
    }
    return value;
}

} // namespace

Rules rulesFromSettings(const settings::Settings& r) {
    Rules rules;
    rules.decks = checked("NumDecks", r.options.decks, 1, 8);
    rules.hitSoft17 = r.houseRules.dealerHitsSoft17;
    // The stored doubling value is one higher than the analyser's: the stored values 1 to 3 become
    // DoubleOn values 0 to 2.
    rules.doubleOn = static_cast<DoubleOn>(static_cast<int>(r.houseRules.doubleOn) - 1);
    rules.doubleAfterSplit = r.houseRules.doubleAfterSplit;
    rules.doubleSoft = r.houseRules.doubleSoft;
    // Splits become hands: three splits give four hands.
    rules.maxHands = checked("NumSplits", r.houseRules.maxSplits, 1, 4) + 1;
    // Only SameValue splits by value; every other stored rule splits by rank.
    rules.splitBy = r.houseRules.splitBy == SplitRule::SameValue ? SplitBy::Value : SplitBy::Rank;
    rules.resplitAces = r.houseRules.resplitAces;
    rules.drawToSplitAces = r.houseRules.drawToSplitAces;
    rules.lateSurrender = r.houseRules.surrender == SurrenderRule::Late;
    // The peek setting keeps its integer, 0 to 2 as read below.
    rules.peek = static_cast<Peek>(static_cast<int>(r.houseRules.dealerPeeks));
    rules.playerLosesTies = r.houseRules.playerLosesTies;
    rules.blackjackAutoWin = r.houseRules.blackjackAutoWin;
    rules.doubleAnyNumberOfCards = r.houseRules.doubleAnyNumberOfCards;
    rules.sixCardWin = r.houseRules.sixCardWin;
    return rules;
}

void roundPayoutsForBet(Rules& rules, std::int32_t bet) {
    if (bet <= 0) {
        throw std::invalid_argument("the bet is " + std::to_string(bet) + ", not above 0");
    }
    const WholePayouts paid = wholePayoutsForBet(bet);
    const double stake = bet;
    // Per unit, a bet of 5 that wins 8 gives 1.6, and keeping 2 of 5 on a surrender loses 0.6.
    rules.blackjackPays = paid.blackjackWins / stake;
    rules.surrenderLoses = (stake - paid.surrenderKeeps) / stake;
}

WholePayouts wholePayoutsForBet(std::int32_t bet) {
    const double stake = bet;
    // The bet plus its 3 to 2 win is rounded as a whole; taking the bet back leaves the blackjack
    // win.
    return {text::toInt32(RoundToWhole(stake * 2.5, 0)) - bet, halfOfAmount(bet)};
}

bool paysAsUsual(const Rules& rules) {
    // This compares doubles exactly with the defaults, so only bets whose payouts divide out
    // exactly, such as 4, match.
    return rules.blackjackPays == Rules{}.blackjackPays &&
           rules.surrenderLoses == Rules{}.surrenderLoses;
}

void readHouseRules(const settings::IniFile& file, settings::Settings& r) {
    const char* section = "House Rules";
    // Absent keys take the fallback, and every value is range-checked before the casts below, so
    // each cast sees a listed value.
    auto read = [&](const char* key, int fallback, int lowest, int highest) {
        return checked(key, text::toInt16(file.GetSetting(section, key, fallback)), lowest,
                       highest);
    };
    // Flags accept only 0 and 1.
    auto readFlag = [&](const char* key, int fallback) { return read(key, fallback, 0, 1) == 1; };
    // SplitBase 1 or 2 reaches the SplitRule cast that rulesFromSettings maps to SplitBy.
    r.houseRules.splitBy = static_cast<SplitRule>(read("SplitBase", 2, 1, 2));
    r.houseRules.maxSplits = static_cast<std::int16_t>(read("NumSplits", 4, 1, 4));
    r.houseRules.doubleOn = static_cast<DoublingRule>(read("DoubleDown", 1, 1, 3));
    r.houseRules.dealerPeeks = static_cast<PeekRule>(read("DealerPeeks", 1, 0, 2));
    r.houseRules.surrender = static_cast<SurrenderRule>(read("Surrender", 1, 1, 2));
    r.houseRules.sideBet = static_cast<SideBetRule>(read("Sidebet", 1, 1, 3));
    r.houseRules.doubleAfterSplit = readFlag("DoubleDownAfterSplit", 1);
    r.houseRules.doubleSoft = readFlag("DoubleDownSoft", 1);
    r.houseRules.doubleAnyNumberOfCards = readFlag("DoubleDownAnyNumber", 0);
    r.houseRules.dealerHitsSoft17 = readFlag("HitSoft17", 0);
    r.houseRules.resplitAces = readFlag("ResplitAces", 1);
    r.houseRules.drawToSplitAces = readFlag("DrawToSplitAce", 0);
    r.houseRules.sixCardWin = readFlag("SixCardPlayerWin", 0);
    r.houseRules.playerLosesTies = readFlag("PlayerLosesTie", 0);
    r.houseRules.blackjackAutoWin = readFlag("PlayerBlackJackAutoWin", 0);
    r.houseRules.insurance = readFlag("Insurance", 1);
}

} // namespace brelvan::analysis
