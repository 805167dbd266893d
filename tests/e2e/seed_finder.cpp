// brelvan_e2e_seed_finder: finds a BRELVAN_SEED whose rounds open with the cards a scenario needs.
//
// The program's shoe draws from brelvan::StandardRandom(seed), and with the shuffle point
// "After Every Round" nothing else at the table draws from it: one shuffle at New Game, then a
// fresh shuffle at the first card of every round. This program runs the very same shoe
// (brelvan::Shoe) on the same stream and prints the first seed, from --start on, for which
// round 1 matches the first --round pattern, round 2 the second, and so on.
//
//   brelvan_e2e_seed_finder [--decks N] [--start S] [--limit L] [--show K]
//                           [--seed S | --count] --round PATTERN [--round PATTERN ...]
//
// A pattern is a list of words. The first words without parentheses stand for the round's
// cards in dealing order (player, dealer up card, player, hole card, then every further card:
// hits, doubles, split cards, dealer draws):
//
//   *         any card
//   A 2..9    that rank; T any card of value ten; 10 J Q K that rank exactly
//   x         a card of value 2 to 9
//   L..H      a card whose value (Ace 1, ten-value cards 10) is L to H, e.g. 2..6 or 7..T
//   -W        not W (W any word above), e.g. -A, -T, -7, -x
//   W|W       either, e.g. 7|8|T
//
// Words with parentheses are conditions on the round's cards, named by position (1-based):
//
//   total(1,3,5)=R     the blackjack total of those cards (an Ace 11 unless that busts) is in R
//   sum(1,3)=R         their values added, each Ace 1
//   same(1,3)          those cards have the same value
//   dealer(2,4,7+)=R   the dealer's final total: the cards at 2 and 4, then cards from
//                      position 7 on while the dealer must draw (below 17; a soft 17 stands)
//   vs(1,3,5/2,4,7+)=O the player's cards against the dealer's: O is win, lose or push, or
//                      several joined by "|" (a player total over 21 loses)
//
// R is a range: 12..20, ..20, 17.. or a single number.
//
// Output (on a match, exit status 0):
//
//   seed 1234
//   round 1: 29 14 8 51 ...     the first K (--show, default 16) card numbers of each round,
//   round 2: ...                as the table log names them: (suit - 1) * 13 + rank, suits
//                               Clubs, Diamonds, Hearts, Spades, ranks Ace 1 .. King 13
//
// With --seed S only that seed is tried, and its rounds are printed whether they match or not
// (exit status 0 when they match, 1 when not). With --count, every seed from --start within
// --limit is tried and the number that match is printed: the patterns' cost, as a search
// tries about limit / count seeds (some 100 000 a second). No seed within --limit: exit status
// 1. A bad command line: exit status 2.

#include "core/model/card.h"
#include "core/model/random_source.h"
#include "core/model/shoe.h"
#include "core/settings/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using brelvan::Card;

struct Range {
    int low = -1000;
    int high = 1000;
    bool contains(int value) const { return value >= low && value <= high; }
};

// One card word: a set of the thirteen ranks it takes.
struct CardTest {
    unsigned ranks = 0; // bit r (1..13) set: rank r matches
    bool matches(const Card& card) const { return (ranks >> card.faceValue) & 1U; }
};

enum class Outcome { Win = 1, Lose = 2, Push = 4 };

struct Condition {
    enum class Kind { Total, Sum, Same, Dealer, Versus } kind;
    std::vector<int> player; // positions
    std::vector<int> dealer; // positions of the dealer's first cards
    int drawFrom = 0;        // position of the dealer's first drawn card
    Range range;
    unsigned outcomes = 0;
};

struct RoundPattern {
    std::string text;
    std::vector<CardTest> cards;
    std::vector<Condition> conditions;
    int cardsNeeded = 0; // a dealer condition may need more: checked while drawing
};

[[noreturn]] void badPattern(const std::string& pattern, const std::string& why) {
    throw std::invalid_argument("bad pattern \"" + pattern + "\": " + why);
}

constexpr unsigned AllRanks = 0x3FFEU; // bits 1..13

unsigned valueBits(int low, int high) {
    unsigned bits = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        const int value = std::min(rank, 10);
        if (value >= low && value <= high) {
            bits |= 1U << rank;
        }
    }
    return bits;
}

int valueOfWord(const std::string& word) {
    if (word == "A") {
        return 1;
    }
    if (word == "T") {
        return 10;
    }
    if (word.size() == 1 && word[0] >= '2' && word[0] <= '9') {
        return word[0] - '0';
    }
    if (word == "10") {
        return 10;
    }
    return -1;
}

unsigned parseSingleCard(const std::string& word, const std::string& pattern) {
    if (word == "*") {
        return AllRanks;
    }
    if (word == "x") {
        return valueBits(2, 9);
    }
    if (word == "A") {
        return 1U << 1;
    }
    if (word == "T") {
        return valueBits(10, 10);
    }
    if (word == "10") {
        return 1U << 10;
    }
    if (word == "J") {
        return 1U << 11;
    }
    if (word == "Q") {
        return 1U << 12;
    }
    if (word == "K") {
        return 1U << 13;
    }
    if (word.size() == 1 && word[0] >= '2' && word[0] <= '9') {
        return 1U << (word[0] - '0');
    }
    if (const auto dots = word.find(".."); dots != std::string::npos) {
        const int low = valueOfWord(word.substr(0, dots));
        const int high = valueOfWord(word.substr(dots + 2));
        if (low < 1 || high < 1 || low > high) {
            badPattern(pattern, "bad value range \"" + word + "\"");
        }
        return valueBits(low, high);
    }
    badPattern(pattern, "unknown card word \"" + word + "\"");
}

CardTest parseCard(const std::string& word, const std::string& pattern) {
    unsigned bits = 0;
    std::size_t start = 0;
    while (start <= word.size()) {
        const std::size_t bar = word.find('|', start);
        std::string part =
            word.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const bool negated = part.size() > 1 && part[0] == '-';
        if (negated) {
            part.erase(0, 1);
        }
        const unsigned partBits = parseSingleCard(part, pattern);
        bits |= negated ? (AllRanks & ~partBits) : partBits;
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    return CardTest{bits};
}

int parseNumber(const std::string& text, const std::string& pattern) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        badPattern(pattern, "\"" + text + "\" is not a number");
    }
    return std::stoi(text);
}

Range parseRange(const std::string& text, const std::string& pattern) {
    Range range;
    const auto dots = text.find("..");
    if (dots == std::string::npos) {
        range.low = range.high = parseNumber(text, pattern);
        return range;
    }
    const std::string low = text.substr(0, dots);
    const std::string high = text.substr(dots + 2);
    if (low.empty() && high.empty()) {
        badPattern(pattern, "an empty range");
    }
    if (!low.empty()) {
        range.low = parseNumber(low, pattern);
    }
    if (!high.empty()) {
        range.high = parseNumber(high, pattern);
    }
    return range;
}

// "1,3,5" -> positions; a trailing "+" on the last one marks where the dealer draws from.
std::vector<int> parsePositions(const std::string& text, const std::string& pattern,
                                int* drawFrom) {
    std::vector<int> positions;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        std::string item = text.substr(start, comma - start);
        if (!item.empty() && item.back() == '+') {
            if (!drawFrom || comma != text.size()) {
                badPattern(pattern, "only a dealer's last position may end in +");
            }
            item.pop_back();
            *drawFrom = parseNumber(item, pattern);
        } else {
            const int position = parseNumber(item, pattern);
            if (position < 1) {
                badPattern(pattern, "positions count from 1");
            }
            positions.push_back(position);
        }
        start = comma + 1;
    }
    if (positions.empty()) {
        badPattern(pattern, "a condition names no cards");
    }
    if (drawFrom && *drawFrom == 0) {
        badPattern(pattern, "the dealer's cards must end with the draw position, e.g. 2,4,7+");
    }
    return positions;
}

Condition parseCondition(const std::string& word, const std::string& pattern) {
    const auto open = word.find('(');
    const auto close = word.find(')');
    if (close == std::string::npos || close < open) {
        badPattern(pattern, "unbalanced parentheses in \"" + word + "\"");
    }
    const std::string name = word.substr(0, open);
    const std::string inside = word.substr(open + 1, close - open - 1);
    const std::string rest = word.substr(close + 1);
    Condition condition{};
    auto needRange = [&] {
        if (rest.size() < 2 || rest[0] != '=') {
            badPattern(pattern, "\"" + word + "\" needs =RANGE");
        }
        condition.range = parseRange(rest.substr(1), pattern);
    };
    if (name == "total" || name == "sum") {
        condition.kind = name == "total" ? Condition::Kind::Total : Condition::Kind::Sum;
        condition.player = parsePositions(inside, pattern, nullptr);
        needRange();
    } else if (name == "same") {
        condition.kind = Condition::Kind::Same;
        condition.player = parsePositions(inside, pattern, nullptr);
        if (!rest.empty()) {
            badPattern(pattern, "same(...) takes no value");
        }
    } else if (name == "dealer") {
        condition.kind = Condition::Kind::Dealer;
        condition.dealer = parsePositions(inside, pattern, &condition.drawFrom);
        needRange();
    } else if (name == "vs") {
        condition.kind = Condition::Kind::Versus;
        const auto slash = inside.find('/');
        if (slash == std::string::npos) {
            badPattern(pattern, "vs(...) needs PLAYER/DEALER positions");
        }
        condition.player = parsePositions(inside.substr(0, slash), pattern, nullptr);
        condition.dealer = parsePositions(inside.substr(slash + 1), pattern, &condition.drawFrom);
        if (rest.size() < 2 || rest[0] != '=') {
            badPattern(pattern, "vs(...) needs =win, =lose or =push");
        }
        std::size_t start = 1;
        while (start <= rest.size()) {
            std::size_t bar = rest.find('|', start);
            if (bar == std::string::npos) {
                bar = rest.size();
            }
            const std::string outcome = rest.substr(start, bar - start);
            if (outcome == "win") {
                condition.outcomes |= static_cast<unsigned>(Outcome::Win);
            } else if (outcome == "lose") {
                condition.outcomes |= static_cast<unsigned>(Outcome::Lose);
            } else if (outcome == "push") {
                condition.outcomes |= static_cast<unsigned>(Outcome::Push);
            } else {
                badPattern(pattern, "unknown outcome \"" + outcome + "\"");
            }
            start = bar + 1;
        }
    } else {
        badPattern(pattern, "unknown condition \"" + name + "\"");
    }
    return condition;
}

RoundPattern parsePattern(const std::string& text) {
    RoundPattern pattern;
    pattern.text = text;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t first = text.find_first_not_of(" \t", start);
        if (first == std::string::npos) {
            break;
        }
        std::size_t end = text.find_first_of(" \t", first);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(first, end - first);
        if (word.find('(') != std::string::npos) {
            pattern.conditions.push_back(parseCondition(word, text));
        } else {
            if (!pattern.conditions.empty()) {
                badPattern(text, "cards come before conditions");
            }
            pattern.cards.push_back(parseCard(word, text));
        }
        start = end;
    }
    int needed = static_cast<int>(pattern.cards.size());
    for (const Condition& condition : pattern.conditions) {
        for (int position : condition.player) {
            needed = std::max(needed, position);
        }
        for (int position : condition.dealer) {
            needed = std::max(needed, position);
        }
    }
    pattern.cardsNeeded = needed;
    return pattern;
}

// ---- totals ----

int hardTotal(const std::vector<const Card*>& cards) {
    int total = 0;
    for (const Card* card : cards) {
        total += card->value;
    }
    return total;
}

int bestTotal(const std::vector<const Card*>& cards) {
    const int hard = hardTotal(cards);
    const bool ace =
        std::any_of(cards.begin(), cards.end(), [](const Card* card) { return card->value == 1; });
    return ace && hard + 10 <= 21 ? hard + 10 : hard;
}

// The dealer stands on 17 or more, a soft 17 included; nothing when the round has too few cards.
std::optional<int> dealerTotal(const std::vector<Card>& round, const Condition& condition) {
    std::vector<const Card*> hand;
    for (int position : condition.dealer) {
        if (position > static_cast<int>(round.size())) {
            return std::nullopt;
        }
        hand.push_back(&round[static_cast<std::size_t>(position - 1)]);
    }
    int next = condition.drawFrom;
    while (bestTotal(hand) < 17) {
        if (next > static_cast<int>(round.size())) {
            return std::nullopt;
        }
        hand.push_back(&round[static_cast<std::size_t>(next - 1)]);
        ++next;
    }
    return bestTotal(hand);
}

std::vector<const Card*> cardsAt(const std::vector<Card>& round,
                                 const std::vector<int>& positions) {
    std::vector<const Card*> cards;
    for (int position : positions) {
        cards.push_back(&round[static_cast<std::size_t>(position - 1)]);
    }
    return cards;
}

bool holds(const Condition& condition, const std::vector<Card>& round) {
    switch (condition.kind) {
    case Condition::Kind::Total:
        return condition.range.contains(bestTotal(cardsAt(round, condition.player)));
    case Condition::Kind::Sum:
        return condition.range.contains(hardTotal(cardsAt(round, condition.player)));
    case Condition::Kind::Same: {
        const auto cards = cardsAt(round, condition.player);
        return std::all_of(cards.begin(), cards.end(),
                           [&](const Card* card) { return card->value == cards.front()->value; });
    }
    case Condition::Kind::Dealer: {
        const auto dealer = dealerTotal(round, condition);
        return dealer && condition.range.contains(*dealer);
    }
    case Condition::Kind::Versus: {
        const int player = bestTotal(cardsAt(round, condition.player));
        const auto dealer = dealerTotal(round, condition);
        if (!dealer) {
            return false;
        }
        Outcome outcome = Outcome::Push;
        if (player > 21 || (*dealer <= 21 && *dealer > player)) {
            outcome = Outcome::Lose;
        } else if (*dealer > 21 || player > *dealer) {
            outcome = Outcome::Win;
        }
        return (condition.outcomes & static_cast<unsigned>(outcome)) != 0;
    }
    }
    return false;
}

bool matches(const RoundPattern& pattern, const std::vector<Card>& round) {
    if (static_cast<int>(round.size()) < pattern.cardsNeeded) {
        return false;
    }
    for (std::size_t i = 0; i < pattern.cards.size(); ++i) {
        if (!pattern.cards[i].matches(round[i])) {
            return false;
        }
    }
    return std::all_of(pattern.conditions.begin(), pattern.conditions.end(),
                       [&](const Condition& condition) { return holds(condition, round); });
}

// ---- the shoe, as the table runs it ----

class Table {
public:
    Table(unsigned long long seed, int decks)
        : random_(seed)
        , shoe_(brelvan::ShoeRules{"After Every Round"}, random_) {
        shoe_.init(decks); // New Game: a built, shuffled shoe
    }

    // The next round's first `count` cards in dealing order: the table's first Deal of a
    // round finds the reshuffle pending ("After Every Round") and builds a fresh, shuffled shoe.
    std::vector<Card> nextRound(std::size_t count) {
        shoe_.reshufflePending = true;
        std::vector<Card> cards;
        cards.reserve(count);
        if (auto first = shoe_.deal(brelvan::Face::Up)) {
            cards.push_back(std::move(*first));
        }
        for (auto card = shoe_.begin(); card != shoe_.end() && cards.size() < count; ++card) {
            cards.push_back(*card);
        }
        return cards;
    }

private:
    brelvan::StandardRandom random_;
    brelvan::Shoe shoe_;
};

void printRounds(unsigned long long seed, int decks, std::size_t rounds, int show) {
    std::printf("seed %llu\n", seed);
    Table table(seed, decks);
    for (std::size_t round = 1; round <= rounds; ++round) {
        const std::vector<Card> cards = table.nextRound(static_cast<std::size_t>(show));
        std::printf("round %zu:", round);
        for (int i = 0; i < show && i < static_cast<int>(cards.size()); ++i) {
            std::printf(" %d", cards[static_cast<std::size_t>(i)].absolute);
        }
        std::printf("\n");
    }
}

// Enough cards for any round's conditions: a dealer condition that runs out of cards fails.
constexpr std::size_t RoundCards = 24;

bool seedMatches(unsigned long long seed, int decks, const std::vector<RoundPattern>& patterns) {
    Table table(seed, decks);
    for (const RoundPattern& pattern : patterns) {
        if (!matches(pattern, table.nextRound(RoundCards))) {
            return false;
        }
    }
    return true;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "%s\nusage: brelvan_e2e_seed_finder [--decks N] [--start S] [--limit L] "
                 "[--show K] [--seed S | --count] --round PATTERN [--round PATTERN ...]\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    int decks = 1;
    unsigned long long start = 1;
    unsigned long long limit = 20'000'000;
    int show = 16;
    std::optional<unsigned long long> onlySeed;
    bool count = false;
    std::vector<RoundPattern> patterns;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--count") {
                count = true;
                continue;
            }
            if (i + 1 >= argc) {
                return usage(("missing value after " + option).c_str());
            }
            const std::string value = argv[++i];
            if (option == "--decks") {
                decks = std::stoi(value);
            } else if (option == "--start") {
                start = std::stoull(value);
            } else if (option == "--limit") {
                limit = std::stoull(value);
            } else if (option == "--show") {
                show = std::stoi(value);
            } else if (option == "--seed") {
                onlySeed = std::stoull(value);
            } else if (option == "--round") {
                patterns.push_back(parsePattern(value));
            } else {
                return usage(("unknown option " + option).c_str());
            }
        }
    } catch (const std::exception& error) {
        return usage(error.what());
    }
    if (patterns.empty()) {
        return usage("no --round pattern");
    }
    if (decks < 1 || decks > 8) {
        return usage("--decks takes 1 to 8");
    }

    if (count) {
        unsigned long long matching = 0;
        for (unsigned long long seed = start; seed - start < limit; ++seed) {
            matching += seedMatches(seed, decks, patterns) ? 1 : 0;
        }
        std::printf("%llu of %llu seeds match\n", matching, limit);
        return matching > 0 ? 0 : 1;
    }
    if (onlySeed) {
        printRounds(*onlySeed, decks, patterns.size(), show);
        return seedMatches(*onlySeed, decks, patterns) ? 0 : 1;
    }
    for (unsigned long long seed = start; seed - start < limit; ++seed) {
        if (seedMatches(seed, decks, patterns)) {
            printRounds(seed, decks, patterns.size(), show);
            return 0;
        }
    }
    std::fprintf(stderr, "no seed from %llu to %llu matches\n", start, start + limit - 1);
    return 1;
}
