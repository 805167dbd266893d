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
            found.row = first.Value == 1 ? 1 : 12 - first.Value;
            found.code = tables.code(found.table, cellIndex(found.row, column));
            return found;
        }
    }
    if (holdsAce(hand) && hand.SoftTotal() <= 21 && hand.SoftTotal() >= 12) {
        found.kind = HandKind::Soft;
        found.total = hand.SoftTotal();
        found.table = StrategyTable::Soft;
        found.row = found.total == 12 ? 1 : 23 - found.total;
        found.code = tables.code(found.table, cellIndex(found.row, column));
        return found;
    }
    found.total = hand.HardTotal();
    if (found.total < 8) {
        found.code = "H";
    } else if (found.total > 17) {
        found.code = "S";
    } else {
        found.row = 18 - found.total;
        found.code = tables.code(found.table, cellIndex(found.row, column));
    }
    return found;
}

std::string recommendedPlay(const std::string& code, bool firstPossible) {
    if (code.size() != 2 || !isPlayCode(code)) {
        return code;
    }
    return std::string(1, firstPossible ? code[0] : static_cast<char>(code[1] - 'a' + 'A'));
}

bool PlayPossible(const std::string& code, const AllowedPlays& allowed) {
    if (code == "Dh" || code == "Ds") {
        return allowed.doubleDown;
    }
    if (code == "Ph" || code == "Ps") {
        return allowed.split;
    }
    if (code == "Rh" || code == "Rs") {
        return allowed.surrender;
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
