#include "core/training/strategy_lookup.h"

#include <algorithm>
#include <array>

namespace brelvan::training {

bool holdsAce(const Hand& hand) {
    return std::any_of(hand.begin(), hand.end(),
                       [](const Card& card) { return card.Name == "Ace"; });
}

StrategyLookup lookUpHand(const StrategyTables& tables, const Hand& hand, const Card& upCard,
                          SplitRule splitBase) {
    StrategyLookup found;
    const int column = upCardColumn(upCard.Value);
    if (hand.Count() == 2) {
        const Card& first = *hand.Item(1);
        const Card& second = *hand.Item(2);
        if (first.Value == second.Value &&
            (first.Name == second.Name || splitBase == SplitRule::SameValue)) {
            found.kind = HandKind::Pair;
            found.pairByValue = first.Name != second.Name;
            found.total = hand.HardTotal();
            found.table = StrategyTable::Pairs;
            found.row = pairRow(first.Value);
            found.code = tables.code(found.table, cellIndex(found.row, column));
            return found;
        }
    }
    if (holdsAce(hand) && hand.SoftTotal() <= 21 && hand.SoftTotal() >= 12) {
        found.kind = HandKind::Soft;
        found.total = hand.SoftTotal();
        found.table = StrategyTable::Soft;
        found.row = softRow(found.total);
        found.code = tables.code(found.table, cellIndex(found.row, column));
        return found;
    }
    found.total = hand.HardTotal();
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

bool PlayPossible(StrategyCode code, const AllowedPlays& allowed) {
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
    return found == Words.end() ? nullptr : &*found;
}

} // namespace

std::string PlayWord(const std::string& play) {
    const PlayWords* words = wordsOf(play);
    return words ? words->pastTense : "";
}

std::string trainingLineWord(const std::string& play) {
    const PlayWords* words = wordsOf(play);
    return words ? words->trainingLine : "";
}

} // namespace brelvan::training
