/*
 * Finds where a hand sits in the basic strategy tables and which code applies there, then turns
 * codes into plays and plays into words. lookUpHand tests for a two-card pair first, then a soft
 * total, then falls back to the hard table. playPossible and recommendedPlay together choose
 * between a code's first play and its fallback. The Words table maps play letters to the texts
 * shown to the player.
 */
#include "core/training/strategy_lookup.h"

#include <algorithm>
#include <array>

namespace brelvan::training {

bool holdsAce(const Hand& hand) {
    // Aces are found by card name, not by value.
    return std::any_of(hand.begin(), hand.end(),
                       [](const Card& card) { return card.name == "Ace"; });
}

StrategyLookup lookUpHand(const StrategyTables& tables, const Hand& hand, const Card& upCard,
                          SplitRule splitBase) {
    StrategyLookup found;
    const int column = upCardColumn(upCard.value);
    // Only a two-card hand can be a pair; the hand's cards are numbered from 1.
    if (hand.count() == 2) {
        const Card& first = *hand.item(1);
        const Card& second = *hand.item(2);
        // Ten and King under SameValue give a pair with pairByValue true and total 20; under any
        // other rule they fall through and read as hard 20.
        if (first.value == second.value &&
            (first.name == second.name || splitBase == SplitRule::SameValue)) {
            found.kind = HandKind::Pair;
            found.pairByValue = first.name != second.name;
            found.total = hand.hardTotal();
            found.table = StrategyTable::Pairs;
            found.row = pairRow(first.value);
            found.code = tables.code(found.table, cellIndex(found.row, column));
            return found;
        }
    }
    // Ace and 6 gives soft 17 and the Soft table. A hand whose soft total passes 21 is treated as
    // hard, and two Aces never reach this test because the pair test catches them first.
    if (holdsAce(hand) && hand.softTotal() <= 21 && hand.softTotal() >= 12) {
        found.kind = HandKind::Soft;
        found.total = hand.softTotal();
        found.table = StrategyTable::Soft;
        found.row = softRow(found.total);
        found.code = tables.code(found.table, cellIndex(found.row, column));
        return found;
    }
    found.total = hand.hardTotal();
    // The table keeps its default of Hard. Below 8 and above 17, no cell is read and row stays 0,
    // so 5 + 2 is a Hit and 19 a Stand whatever the tables hold.
    if (found.total < 8) {
        found.code = StrategyCode::Hit;
    } else if (found.total > 17) {
        found.code = StrategyCode::Stand;
    } else {
        found.row = hardRow(found.total);
        found.code = tables.code(found.table, cellIndex(found.row, column));
    }
    return found;
}

Play recommendedPlay(StrategyCode code, bool firstPossible) {
    return firstPossible ? firstPlay(code) : fallbackPlay(code);
}

bool playPossible(StrategyCode code, const AllowedPlays& allowed) {
    // Hit and Stand are always possible; the return after the switch covers a value outside the
    // listed cases.
    switch (firstPlay(code)) {
    case Play::DoubleDown:
        return allowed.doubleDown;
    case Play::Split:
        return allowed.split;
    case Play::Surrender:
        return allowed.surrender;
    case Play::Hit:
    case Play::Stand:
        return true;
    }
    return true;
}

namespace {

struct PlayWords {
    const char* play;
    const char* pastTense;
    const char* trainingLine;
};

// Each row maps a play letter to its past-tense word and its Training line word; wordsOf searches
// the rows linearly.
constexpr std::array<PlayWords, 5> Words = {{
    {"H", "Hit", "Hit"},
    {"S", "Stood", "Stand"},
    {"D", "Doubled", "Double Down"},
    {"P", "Split", "Split"},
    {"R", "Surrendered", "Surrender"},
}};

const PlayWords* wordsOf(const std::string& play) {
    const auto found = std::find_if(Words.begin(), Words.end(),
                                    [&play](const PlayWords& words) { return play == words.play; });
    // Returns nullptr for a letter not in the table, which both callers turn into an empty string.
    return found == Words.end() ? nullptr : &*found;
}

} // namespace

std::string playWord(const std::string& play) {
    const PlayWords* words = wordsOf(play);
    return words ? words->pastTense : "";
}

std::string trainingLineWord(const std::string& play) {
    const PlayWords* words = wordsOf(play);
    return words ? words->trainingLine : "";
}

} // namespace brelvan::training
