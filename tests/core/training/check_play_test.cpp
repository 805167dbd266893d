/*
 * Checks BasicStrategyChecker's verdict on single plays, with strategy cells and house rules set
 * by hand, and checks both whether each play may go ahead and the advice it prints. The fixture
 * builds each PlaySituation from hand facts and refusal checks over the current house rules, so a
 * case's rule change alters which plays count as possible. Table-driven cases set a few cells,
 * apply an optional rule change and compare the result and the message. Standalone tests cover
 * small hard hands with no standing row, error-logging mode, overridden plays and running without
 * a strategy file. Every case also expects an empty error log and no fault reports.
 */
#include "core/table/hand_facts.h"
#include "core/training/basic_strategy_checker.h"
#include "fault_recorder.h"
#include "training_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brelvan::training {
namespace {

using settings::Settings;
using table::PlaySituation;

using RecordingOutput = test::RecordingTrainingOutput;

// One strategy cell to set: its table, its index k and its strategy code by name.
struct Cell {
    StrategyTable table;
    int k;
    const char* code;
};

// Cells are set first and house changes the rules before the check; a handCount of 2 stands for a
// hand made by splitting.
struct Case {
    const char* name;
    std::vector<int> ranks; // 1 Ace .. 13 King
    int upRank;
    std::vector<Cell> cells;
    std::function<void(Settings&)> house;
    int handCount;
    Play play;
    bool result;
    const char* advice; // nullptr: nothing is said
};

// suit++ % 4 + 1 starting from suit 1 gives the cards suits 2, 3, 4, 1 and round again, so no two
// of the first four cards share a suit.
Hand handOf(const std::vector<int>& ranks) {
    Hand hand;
    int suit = 1;
    for (int rank : ranks) {
        hand.add(makeCard(rank, suit++ % 4 + 1));
    }
    return hand;
}

class CheckPlayTest : public ::testing::Test {
protected:
    // Derives mayDouble, maySplit and maySurrender from the refusal rules at call time, so rule
    // changes must come before the call; the override flag is passed straight through.
    bool check(const Hand& hand, const Card& up, int handCount, Play play,
               bool overridden = false) {
        const HandFacts facts = table::handFacts(hand, handCount);
        const PlaySituation situation{
            .hand = hand,
            .dealerUpCard = up,
            .handCount = handCount,
            .mayDouble = doubleDownRefusal(rules.houseRules, facts) == Refusal::None,
            .maySplit = splitRefusal(rules.houseRules, facts) == Refusal::None,
            .maySurrender = surrenderRefusal(rules.houseRules, facts) == Refusal::None,
            .overridden = overridden,
        };
        return checker.checkPlay(play, situation);
    }

    // The members the checker is built from are declared before it, so they are constructed first.
    Settings rules = test::trainingRules();
    StrategyTables tables;
    ErrorLog log;
    RecordingOutput output;
    BasicStrategyChecker checker{tables, rules.houseRules, rules.options, rules.selections, log,
                                 output};
    test::FaultRecorder faults;
};

// Ranks as handOf and makeCard take them: Ace is 1, and Jack to King are 11 to 13.
constexpr int Ace = 1, Jack = 11, Queen = 12, King = 13;
constexpr auto Hard = StrategyTable::Hard;
constexpr auto Soft = StrategyTable::Soft;
constexpr auto Pairs = StrategyTable::Pairs;

// Hard 16 is row 2, soft 18 row 5 and the ten pair row 2; the column is up-card - 1.
const Case Cases[] = {
    {"Hard16SurrenderNotAllowedFallsBackToHit",
     {10, 6},
     10,
     {{Hard, 19, "Rh"}},
     nullptr,
     1,
     Play::Stand,
     false,
     "You must hit on 16 with a 10 showing. The Dealer has a Strong card so hitting will "
     "increase your chance of winning the hand."},
    {"Hard16SurrenderAllowed",
     {10, 6},
     10,
     {{Hard, 19, "Rh"}},
     [](Settings& r) { r.houseRules.surrender = SurrenderRule::Late; },
     1,
     Play::Hit,
     false,
     "You must Surrender on 16 with a 10 showing. You have little chance of winning the hand "
     "so you might as well take advantage of this House Rule."},
    {"Soft18DoubleAgainstSix",
     {Ace, 7},
     6,
     {{Soft, 45, "Ds"}},
     nullptr,
     1,
     Play::Stand,
     false,
     "You must Double Down on a Soft 18 with a 6 showing.\nThe Dealer has a good chance of "
     "busting and your hand can't be hurt by taking another card."},
    {"Soft18AfterSplitWithoutDoublingAfterSplits",
     {Ace, 7},
     6,
     {{Soft, 45, "Ds"}},
     [](Settings& r) { r.houseRules.doubleAfterSplit = false; },
     2,
     Play::Stand,
     true,
     nullptr},
    {"Soft18AfterSplitWithoutDoublingAfterSplitsHitIsWrong",
     {Ace, 7},
     6,
     {{Soft, 45, "Ds"}},
     [](Settings& r) { r.houseRules.doubleAfterSplit = false; },
     2,
     Play::Hit,
     false,
     "You must Stand on a Soft 18 with a 6 showing.\n"},
    {"SoftDoubleRefusedAsStandOnWeakCard",
     {Ace, 8},
     5,
     {},
     nullptr,
     1,
     Play::DoubleDown,
     false,
     "You must Stand on a Soft 19 with a 5 showing.\nEven though the dealer has a Bust card, you "
     "have a good hand and taking another card could mess it up."},
    {"Hard11OfThreeCardsHit",
     {2, 4, 5},
     5,
     {{Hard, 64, "Dh"}},
     [](Settings& r) { r.houseRules.doubleAnyNumberOfCards = true; },
     1,
     Play::Hit,
     true,
     nullptr},
    {"Hard11OfThreeCardsStand",
     {2, 4, 5},
     5,
     {{Hard, 64, "Dh"}},
     [](Settings& r) { r.houseRules.doubleAnyNumberOfCards = true; },
     1,
     Play::Stand,
     true,
     nullptr},
    {"Hard11OfTwoCardsHit",
     {5, 6},
     5,
     {{Hard, 64, "Dh"}},
     nullptr,
     1,
     Play::Hit,
     false,
     "You must Double Down on 11 with a 5 showing. The Dealer has a good chance of busting and "
     "you could double your winnings by Doubling Down. You usually Double Down on 11 unless the "
     "Dealer is showing an Ace."},
    {"KingQueenByValueSplit",
     {King, Queen},
     6,
     {},
     [](Settings& r) { r.houseRules.splitBy = SplitRule::SameValue; },
     1,
     Play::Split,
     false,
     "You must Stand on 20 with a 6 showing.\nYou should never split a pair of 10's or Face "
     "Cards because a total of 20 is better."},
    {"KingKingSplit",
     {King, King},
     6,
     {},
     nullptr,
     1,
     Play::Split,
     false,
     "You must Stand on a Pair of King's with a 6 showing.\nYou should never split a pair of "
     "10's or Face Cards because a total of 20 is better."},
    {"KingQueenByRankIsHard20",
     {King, Queen},
     6,
     {},
     nullptr,
     1,
     Play::Hit,
     false,
     "You must stand on 20 with a 6 showing. You should always stand on 18 to 21. The Dealer "
     "has a good chance of busting and you might bust if you take another card."},
    {"Hard19WithAnAce",
     {Ace, 8, 10},
     5,
     {},
     nullptr,
     1,
     Play::Hit,
     false,
     "You must stand on a Hard 19 with a 5 showing. You should always stand on a Hard 18 to 21. "
     "The Dealer has a good chance of busting and you might bust if you take another card."},
    {"HardTenDoubledWhenHitIsRight",
     {4, 6},
     10,
     {{Hard, 79, "H"}},
     nullptr,
     1,
     Play::DoubleDown,
     false,
     "You must hit on 10 with a 10 showing. You usually Double Down on 10 unless the Dealer is "
     "showing a 10 or Ace."},
    {"PairOfEightsStoodAlwaysSplit",
     {8, 8},
     10,
     {{Pairs, 31, "Ps"},
      {Pairs, 32, "Ps"},
      {Pairs, 33, "Ps"},
      {Pairs, 34, "Ps"},
      {Pairs, 35, "Ps"},
      {Pairs, 36, "Ph"},
      {Pairs, 37, "Ph"},
      {Pairs, 38, "Ph"},
      {Pairs, 39, "Ph"},
      {Pairs, 40, "Ph"}},
     nullptr,
     1,
     Play::Stand,
     false,
     "You must Split a Pair of 8's with a 10 showing.\nYou should Always split a pair of 8's "
     "regardless of what the dealer is showing."},
    {"PairOfSixesOffensiveSplit",
     {6, 6},
     3,
     {{Pairs, 52, "Ph"}},
     nullptr,
     1,
     Play::Hit,
     false,
     "You must Split a Pair of 6's with a 3 showing.\nThe Dealer has a fair chance of busting "
     "so splitting this pair could double your winnings. This is known as Offensive Splitting."},
    {"PairOfSevensDefensiveSplit",
     {7, 7},
     7,
     {{Pairs, 46, "Ph"}},
     nullptr,
     1,
     Play::Hit,
     false,
     "You must Split a Pair of 7's with a 7 showing.\nThe Dealer has a Strong Card so Splitting "
     "this pair could help minimize your losses.  This is known as Defensive Splitting."},
    {"RightPlayGoesAhead", {10, 2}, 10, {{Hard, 59, "H"}}, nullptr, 1, Play::Hit, true, nullptr},
    {"SmallHardHandStoodAgainstAStrongCard",
     {2, 3},
     9,
     {},
     nullptr,
     1,
     Play::Stand,
     false,
     "You must hit on 5 with a 9 showing. The Dealer has a Strong card so hitting will "
     "increase your chance of winning the hand."},
};

// Each Case runs in a fresh fixture, so cells and rules set for one case start over in the next.
class CheckPlayCases : public CheckPlayTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CheckPlayCases, AdviceAndResult) {
    const Case& c = GetParam();
    // k runs ten cells to a row: hard 16 (row 2) against a 10 (column 9) is 19, and soft 18 (row
    // 5) against a 6 (column 5) is 45.
    for (const Cell& cell : c.cells) {
        tables.setCell(cell.table, cell.k, strategyCodeNamed(cell.code));
    }
    // Applied after the cells and before the check, whose situation reads the rules.
    if (c.house) {
        c.house(rules);
    }
    const Hand hand = handOf(c.ranks);
    EXPECT_EQ(check(hand, makeCard(c.upRank, 1), c.handCount, c.play), c.result);
    // When advice is expected, it is exactly one message, word for word.
    if (c.advice) {
        ASSERT_EQ(output.messages.size(), 1u);
        EXPECT_EQ(output.messages.front(), c.advice);
    } else {
        // The streamed front() is only evaluated when the expectation fails, that is, when a
        // message exists.
        EXPECT_TRUE(output.messages.empty()) << output.messages.front();
    }
    EXPECT_TRUE(log.text().empty());
    EXPECT_TRUE(faults.reports().empty());
}

// Names each instance after its case, so a failure reads by name.
INSTANTIATE_TEST_SUITE_P(Training, CheckPlayCases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckPlayTest, SmallHardHandStoodWhenNoRowOfElevenDownStands) {
    // Hit in rows 7 to 10, k 61 to 100, so no row from 11 down has a stand, and the advice for
    // hard 5 falls on the rule against standing on 11 or less.
    for (int k = 61; k <= 100; ++k) {
        tables.setCell(Hard, k, StrategyCode::Hit);
    }
    EXPECT_FALSE(check(handOf({2, 3}), makeCard(5, 1), 1, Play::Stand));
    ASSERT_EQ(output.messages.size(), 1u);
    EXPECT_EQ(output.messages.front(),
              "You must hit on 5 with a 5 showing. You should never stand on 11 or Less.");
}

TEST_F(CheckPlayTest, LoggingModeLogsFlashesAndLetsAPossiblePlayGoAhead) {
    rules.options.errorLogging = true;
    rules.options.sounds = true;
    tables.setCell(Hard, cellIndex(2, upCardColumn(7)), StrategyCode::Hit);
    // With error logging, the wrong stand on 16 against a 7 is not refused: it is logged, the
    // right play's label is flashed and a mistake is counted, with no advice message.
    EXPECT_TRUE(check(handOf({10, 6}), makeCard(7, 1), 1, Play::Stand));
    EXPECT_EQ(log.text(), "Player 10 6  vs Dealer's 7     You Stood when you should have Hit.\r\n");
    EXPECT_EQ(output.labels, std::vector<std::string>{"H"});
    EXPECT_EQ(output.mistakes, 1);
    EXPECT_TRUE(output.messages.empty());
}

TEST_F(CheckPlayTest, LoggingModeRefusesWhenTheCodesFirstPlayWasImpossible) {
    rules.options.errorLogging = true;
    tables.setCell(Hard, cellIndex(2, upCardColumn(7)), StrategyCode::DoubleElseHit);
    // DoubleElseHit on a three-card 16: the double cannot be made, so the stand is refused, and
    // the log names Hit.
    EXPECT_FALSE(check(handOf({10, 2, 4}), makeCard(7, 1), 1, Play::Stand));
    EXPECT_EQ(log.text(),
              "Player 10 2 4  vs Dealer's 7     You Stood when you should have Hit.\r\n");
    EXPECT_EQ(output.mistakes, 1) << "whether it is heard is the table's sounds' to decide";
}

TEST_F(CheckPlayTest, AnOverriddenPlayGoesThroughUncheckedAndTheNextIsChecked) {
    const Hand hand = handOf({10, 2});
    tables.setCell(Hard, cellIndex(6, upCardColumn(10)), StrategyCode::Hit);
    // Overridden, the stand the Hit cell marks as wrong goes ahead with no advice.
    EXPECT_TRUE(check(hand, makeCard(10, 1), 1, Play::Stand, true));
    EXPECT_TRUE(output.messages.empty());
    EXPECT_FALSE(check(hand, makeCard(10, 1), 1, Play::Stand)) << "the next play is checked";
}

TEST_F(CheckPlayTest, WithoutAStrategyFileEveryPlayPasses) {
    // With no strategy file named, the stand that the Hit cell would refuse passes.
    rules.selections.strategyFile.clear();
    tables.setCell(Hard, cellIndex(6, upCardColumn(10)), StrategyCode::Hit);
    EXPECT_TRUE(check(handOf({10, 2}), makeCard(10, 1), 1, Play::Stand));
    EXPECT_TRUE(output.messages.empty());
}

} // namespace
} // namespace brelvan::training
