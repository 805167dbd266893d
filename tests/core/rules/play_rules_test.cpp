/*
 * Checks the functions that say which rule, if any, refuses a double down, split, Ace resplit or
 * surrender, and the count of hands a pair can become. Each parameterised case starts from
 * openHouse, which allows everything. It applies its house changes in order, builds the hand with
 * the helpers below, and calls the refusal function its Asked value picks; cases that break two
 * rules pin down which refusal comes first. The last test replays splits one at a time and
 * requires handsFromPair to reach the same count.
 */
#include "core/rules/play_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace brelvan {
namespace {

// Picks which refusal function a case calls in the switch below.
enum class Asked { DoubleDown, Split, ResplitAces, Surrender };

// The name also names the test, so each must be unique and made of letters and digits.
struct PlayCase {
    const char* name;
    // What the house takes away from an open house.
    std::vector<void (*)(HouseRules&)> houseSays;
    HandFacts hand;
    Asked play;
    Refusal expected;
};

// gtest prints a failing parameter through this overload, so a failure shows the case name instead
// of the struct's bytes.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

// A house that allows every play; each case takes away what it tests.
HouseRules openHouse() {
    // maxSplits counts splits, not hands: with 3, a pair at handCount 3 has split twice and may
    // split again, while handCount 4 is refused.
    return {.splitBy = SplitRule::SameValue,
            .maxSplits = 3,
            .doubleOn = DoublingRule::AnyTotal,
            .surrender = SurrenderRule::Late,
            .doubleAfterSplit = true,
            .doubleSoft = true,
            .doubleAnyNumberOfCards = true,
            .resplitAces = true,
            .drawToSplitAces = true};
}

// Values run from 1 for an Ace to 10 for any ten-valued card, and the hard total counts an Ace as
// 1, so A,8 is 9. Equal values read as the same rank, and a handCount above 1 marks a hand made by
// splitting.
constexpr HandFacts twoCards(int first, int second, int handCount = 1) {
    return {.cardCount = 2,
            .hardTotal = first + second,
            .holdsAce = first == 1 || second == 1,
            .firstValue = first,
            .secondValue = second,
            .sameRank = first == second,
            .handCount = handCount};
}

// Unnamed fields keep the defaults of HandFacts; SplitOneCard expects such a hand to be refused as
// no pair.
constexpr HandFacts oneCard(int value) {
    return {.cardCount = 1, .hardTotal = value, .holdsAce = value == 1, .firstValue = value};
}

// A ten-valued pair of two ranks, such as a Ten and a King.
constexpr HandFacts tenAndKing() {
    // Equal values with sameRank cleared: splitting by value allows it, and splitting by rank
    // refuses it.
    HandFacts hand = twoCards(10, 10);
    hand.sameRank = false;
    return hand;
}

constexpr HandFacts threeCards(int first, int second, int third, int handCount = 1) {
    // Only the count, total and Ace flag take the third card. So 4,4,2 still looks like a pair and
    // is refused for having drawn, and A,5,10 keeps holdsAce at hard 16, which a no-soft-doubles
    // house still refuses.
    HandFacts hand = twoCards(first, second, handCount);
    hand.cardCount = 3;
    hand.hardTotal += third;
    hand.holdsAce = hand.holdsAce || third == 1;
    return hand;
}

class PlayRulesTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayRulesTest, TellsTheFirstRuleBroken) {
    const PlayCase& c = GetParam();
    HouseRules rules = openHouse();
    for (const auto take : c.houseSays) {
        take(rules);
    }
    switch (c.play) {
    case Asked::DoubleDown:
        EXPECT_EQ(doubleDownRefusal(rules, c.hand), c.expected);
        break;
    case Asked::Split:
        EXPECT_EQ(splitRefusal(rules, c.hand), c.expected);
        break;
    case Asked::ResplitAces:
        EXPECT_EQ(resplitRefusal(rules, c.hand), c.expected);
        break;
    case Asked::Surrender:
        EXPECT_EQ(surrenderRefusal(rules, c.hand), c.expected);
        break;
    }
}

// Each capture-free lambda converts to the function pointer houseSays holds, and narrows one field
// of the open house.
constexpr auto NineTenOrEleven = [](HouseRules& r) { r.doubleOn = DoublingRule::NineTenOrEleven; };
constexpr auto TenOrEleven = [](HouseRules& r) { r.doubleOn = DoublingRule::TenOrEleven; };
constexpr auto TwoCardDoubles = [](HouseRules& r) { r.doubleAnyNumberOfCards = false; };
constexpr auto NoDoubleAfterSplit = [](HouseRules& r) { r.doubleAfterSplit = false; };
constexpr auto NoSoftDoubles = [](HouseRules& r) { r.doubleSoft = false; };
constexpr auto OneCardToSplitAces = [](HouseRules& r) { r.drawToSplitAces = false; };
constexpr auto ByRank = [](HouseRules& r) { r.splitBy = SplitRule::SameRank; };
constexpr auto OneSplit = [](HouseRules& r) { r.maxSplits = 1; };
constexpr auto NoResplitAces = [](HouseRules& r) { r.resplitAces = false; };
// The cases fix the order of the checks: the doubling total is told before the card count, a split
// hand before a soft one, and the split limit before a drawn card. A split hand asking to
// surrender hears SurrenderOnlyOnFirstTwoCards even in a house with no surrender. One card to
// split Aces refuses doubling A,9 only once it is split.
constexpr auto NoSurrender = [](HouseRules& r) { r.surrender = SurrenderRule::Never; };

using enum Asked;
using R = Refusal;

// clang-format off
const PlayCase Cases[] = {
    {"DoubleAnyTotal", {},
     twoCards(2, 3), DoubleDown, R::None},
    {"DoubleEightOnNineTenEleven", {NineTenOrEleven},
     twoCards(5, 3), DoubleDown, R::DoubleOnlyOnNineTenOrEleven},
    {"DoubleTwelveOnNineTenEleven", {NineTenOrEleven},
     twoCards(6, 6), DoubleDown, R::DoubleOnlyOnNineTenOrEleven},
    {"DoubleNineOnNineTenEleven", {NineTenOrEleven},
     twoCards(4, 5), DoubleDown, R::None},
    {"DoubleAceEightCountsNine", {NineTenOrEleven},
     twoCards(1, 8), DoubleDown, R::None},
    {"DoubleNineOnTenEleven", {TenOrEleven},
     twoCards(4, 5), DoubleDown, R::DoubleOnlyOnTenOrEleven},
    {"DoubleElevenOnTenEleven", {TenOrEleven},
     twoCards(5, 6), DoubleDown, R::None},
    {"DoubleThreeCards", {TwoCardDoubles},
     threeCards(3, 3, 4), DoubleDown, R::DoubleOnlyOnFirstTwoCards},
    {"DoubleThreeCardsAnyNumber", {},
     threeCards(3, 3, 4), DoubleDown, R::None},
    {"TotalToldBeforeCardCount", {TenOrEleven, TwoCardDoubles},
     threeCards(2, 3, 4), DoubleDown, R::DoubleOnlyOnTenOrEleven},
    {"DoubleAfterSplitRefused", {NoDoubleAfterSplit},
     twoCards(5, 6, 2), DoubleDown, R::NoDoubleAfterSplit},
    {"DoubleAfterSplitAllowed", {},
     twoCards(5, 6, 2), DoubleDown, R::None},
    {"DoubleSoftRefused", {NoSoftDoubles},
     twoCards(1, 6), DoubleDown, R::NoDoubleOnSoftHands},
    {"DoubleHardWithAnAceIsSoft", {NoSoftDoubles},
     threeCards(1, 5, 10), DoubleDown, R::NoDoubleOnSoftHands},
    {"AfterSplitToldBeforeSoft", {NoDoubleAfterSplit, NoSoftDoubles},
     twoCards(1, 6, 2), DoubleDown, R::NoDoubleAfterSplit},
    {"DoubleOnOneCardSplitAces", {OneCardToSplitAces},
     twoCards(1, 9, 2), DoubleDown, R::NoDoubleOnSplitAces},
    {"DoubleOnSplitAcesDrawnTo", {},
     twoCards(1, 9, 2), DoubleDown, R::None},
    {"DoubleAceNineBeforeASplit", {OneCardToSplitAces},
     twoCards(1, 9), DoubleDown, R::None},
    {"SplitPairByRank", {ByRank},
     twoCards(8, 8), Split, R::None},
    {"SplitTenAndKingByRank", {ByRank},
     tenAndKing(), Split, R::SplitOnlyPairs},
    {"SplitTenAndKingByValue", {},
     tenAndKing(), Split, R::None},
    {"SplitNineAndEightByValue", {},
     twoCards(9, 8), Split, R::SplitOnlySameValue},
    {"SplitNineAndEightByRank", {ByRank},
     twoCards(9, 8), Split, R::SplitOnlyPairs},
    {"SplitAfterDrawing", {},
     threeCards(4, 4, 2), Split, R::SplitAfterDrawing},
    {"SplitOneCard", {},
     oneCard(8), Split, R::SplitOnlyPairs},
    {"SplitOnceOnly", {OneSplit},
     twoCards(8, 8, 2), Split, R::SplitLimitReached},
    {"SplitThirdTime", {},
     twoCards(8, 8, 3), Split, R::None},
    {"SplitFourthTime", {},
     twoCards(8, 8, 4), Split, R::SplitLimitReached},
    {"LimitToldBeforeDrawing", {OneSplit},
     threeCards(4, 4, 2, 2), Split, R::SplitLimitReached},
    {"ResplitAcesRefused", {NoResplitAces},
     twoCards(1, 1, 2), ResplitAces, R::NoResplittingAces},
    {"ResplitAcesAllowed", {},
     twoCards(1, 1, 2), ResplitAces, R::None},
    {"FirstSplitOfAces", {NoResplitAces},
     twoCards(1, 1), ResplitAces, R::None},
    {"ResplitEights", {NoResplitAces},
     twoCards(8, 8, 2), ResplitAces, R::None},
    {"SurrenderLate", {},
     twoCards(10, 6), Surrender, R::None},
    {"SurrenderNever", {NoSurrender},
     twoCards(10, 6), Surrender, R::NoSurrender},
    {"SurrenderThreeCards", {},
     threeCards(10, 2, 4), Surrender, R::SurrenderOnlyOnFirstTwoCards},
    {"SurrenderAfterSplitOverNever", {NoSurrender},
     twoCards(10, 6, 2), Surrender, R::SurrenderOnlyOnFirstTwoCards},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, PlayRulesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The analysis counts the hands a pair may reach; the table refuses a split at a time. Both
// must agree, the table dealing one card to each split Ace and playing on when it may not draw.
TEST(PlayRules, HandsFromAPairAreTheSplitsTheTableAllows) {
    for (int maxSplits = 1; maxSplits <= 4; ++maxSplits) {
        for (const bool resplitAces : {false, true}) {
            for (const bool drawToSplitAces : {false, true}) {
                HouseRules rules = openHouse();
                rules.maxSplits = static_cast<std::int16_t>(maxSplits);
                rules.resplitAces = resplitAces;
                rules.drawToSplitAces = drawToSplitAces;
                for (int pair = 1; pair <= 10; ++pair) {
                    // One hand before any split, and each split allowed adds one: a pair of 8s
                    // with 3 splits is allowed at 1, 2 and 3 hands and stops at 4.
                    int hands = 1;
                    auto maySplit = [&] {
                        const HandFacts hand = twoCards(pair, pair, hands);
                        // A split Ace that may not draw takes its one card and is played on, so no
                        // further split is ever offered.
                        const bool decided = hands == 1 || pair != 1 || drawToSplitAces;
                        return decided && splitRefusal(rules, hand) == Refusal::None &&
                               resplitRefusal(rules, hand) == Refusal::None;
                    };
                    while (maySplit()) {
                        ++hands;
                    }
                    EXPECT_EQ(
                        handsFromPair(mostHands(maxSplits), pair, resplitAces, drawToSplitAces),
                        hands)
                        << "pair " << pair << ", " << maxSplits << " splits, resplit Aces "
                        << resplitAces << ", draw to split Aces " << drawToSplitAces;
                }
            }
        }
    }
}

} // namespace
} // namespace brelvan
