#pragma once

#include "core/analysis/shoe.h"
#include "core/rules/house_rules.h"
#include "core/rules/play_rules.h"

#include <cstdint>

namespace brelvan::settings {
class IniFile;
}

namespace brelvan::analysis {

// The analyser's own form of the house rules, built by rulesFor: a plain value that an
// analysis can read on any thread. Doubling tests the hard total (every Ace 1), so A,8 counts
// as 9 and A,9 as 10. Two ten-valued cards of different ranks are a pair only when splitting
// goes by value. Under an up card the dealer does not peek under, the player loses only the
// first bet to a blackjack found late, and a surrender keeps half the bet whatever the hole
// card.
struct Rules {
    int decks = 6;
    bool hitSoft17 = false;
    DoublingRule doubleOn = DoublingRule::AnyTotal;
    bool doubleAfterSplit = true;
    bool doubleSoft = true;
    // Hands a round may grow to by splitting (the table allows one split more than hands
    // counted from one: three splits give four hands).
    int maxHands = 4;
    SplitRule splitBy = SplitRule::SameRank;
    bool resplitAces = false;
    bool drawToSplitAces = false;
    bool lateSurrender = false;
    PeekRule peek = PeekRule::UnderAceOrTen;
    bool playerLosesTies = false;
    bool blackjackAutoWin = false;
    // What a blackjack wins per unit bet. The table pays 3 to 2 rounded to whole units, so
    // an odd bet of 5 wins 8 (1.6); callers that want one bet size say so here.
    double blackjackPays = 1.5;
    // What a surrender loses per unit bet (the table keeps half, rounded half to even).
    double surrenderLoses = 0.5;

    // Rules the exact analysis leaves out; their effect is estimated by simulation.
    bool doubleAnyNumberOfCards = false;
    bool sixCardWin = false;
};

// Whether the hand may double under the house's doubling rules. Split Aces that take one card
// are stood without asking.
inline bool doublingAllowed(const Rules& rules, const Hand& hand, bool afterSplit) {
    const DoublingRules doubling{.onTotals = rules.doubleOn,
                                 .afterSplit = rules.doubleAfterSplit,
                                 .softHands = rules.doubleSoft,
                                 .anyNumberOfCards = rules.doubleAnyNumberOfCards};
    // Any round of more than one hand was made by a split.
    const HandFacts facts{.cardCount = hand.size,
                          .hardTotal = hand.hard,
                          .holdsAce = hand.hasAce(),
                          .handCount = afterSplit ? 2 : 1};
    return doublingRefusal(doubling, facts) == Refusal::None;
}

// How many hands a round may reach by splitting this pair.
inline int handsAllowed(const Rules& rules, int pairCard) {
    return handsFromPair(rules.maxHands, valueOf(pairCard), rules.resplitAces,
                         rules.drawToSplitAces);
}

// The analyser's rules from the house rules with `decks` decks. A value outside its legal
// range throws std::invalid_argument naming the key.
Rules rulesFor(const HouseRules& house, int decks);

// The table settles in whole units: a blackjack on an odd bet wins its 3 to 2 rounded up (a
// bet of 5 wins 8), a surrender keeps half the bet rounded half to even (a bet of 5 keeps 2).
// Sets what a blackjack wins and a surrender loses per unit for a bet of that size.
void roundPayoutsForBet(Rules& rules, std::int32_t bet);

// What the table pays on a bet, in whole units.
struct WholePayouts {
    std::int32_t blackjackWins = 0;
    std::int32_t surrenderKeeps = 0;
};
WholePayouts wholePayoutsForBet(std::int32_t bet);

// Whether a blackjack pays exactly 3 to 2 and a surrender keeps exactly half the bet.
bool paysAsUsual(const Rules& rules);

// Reads section "House Rules" of a house-rules file; absent keys take the house defaults. A
// value that is not a number throws.
void readHouseRules(const settings::IniFile& file, HouseRules& rules);

} // namespace brelvan::analysis
