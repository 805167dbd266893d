/*
 * Tests the drill checker, the figure helpers and a drill session. A DrillChecker judges one
 * answer against cells preset in StrategyTables under the house rules, then either tells advice
 * through the recording output or writes a line to the ErrorLog and counts a mistake. The helpers
 * turn wrong and dealt counts into accuracy text, a strategy code into a matrix column, and a
 * drill card into a picture card drawn from random numbers. StrategyDrills runs a 540-hand
 * session: pressDeal starts it once, pressAction answers, and the session pauses the table's
 * statistics for as long as it exists. StackedRandom feeds each random draw from a queue.
 */
#include "core/training/strategy_drills.h"
#include "fault_recorder.h"
#include "stacked_random.h"
#include "training_fixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace brelvan::training {
namespace {

using settings::Settings;

using RecordingOutput = test::RecordingTrainingOutput;

// Short names for the three tables, used by the preset cells and by setCell.
constexpr auto Hard = StrategyTable::Hard;
constexpr auto Soft = StrategyTable::Soft;
constexpr auto Pairs = StrategyTable::Pairs;

// Values run 1 for an Ace through 10, and the third value is the dealer's up-card.
DrillHand drill(int first, int second, int up) {
    return {drillCard(first), drillCard(second), drillCard(up)};
}

// Judges an answer and tells the player, as an answer in the window does.
bool check(DrillChecker& checker, const DrillHand& hand, const std::string& action) {
    // The verdict is made before it is told, and only its right flag is returned, so a test checks
    // the result and the recorded output separately.
    const DrillVerdict verdict = checker.judge(hand, action);
    checker.tell(verdict);
    return verdict.right;
}

// ---- the window's own check -------------------------------------------------------------

struct Cell {
    // Cell number k follows the layout in the comment below, k = (row - 1) * 10 + column. For
    // example, hard 11 (row 7) against an Ace (column 10) is 70, and hard 16 (row 2) against a 10
    // is 19.
    StrategyTable table;
    int k;
    const char* code;
};

// One checker case: the hand, the cells to preset, an optional change to the house rules, the key
// pressed, the expected verdict, the letter recommended() should report and the one advice message
// expected.
struct CheckCase {
    const char* name;
    DrillHand hand;
    std::vector<Cell> cells;
    // Null leaves the training rules as they are.
    void (*house)(Settings&);
    char action;
    bool result;
    const char* recommended;
    const char* advice; // nullptr: nothing is said
};

// Cells 61 to 100 are rows 7 to 10, hard 11 down to hard 8, set to hit against every up-card;
// without them every cell would read "S".
std::vector<Cell> hardElevenToEightHit() {
    std::vector<Cell> cells;
    for (int k = 61; k <= 100; ++k) {
        cells.push_back({Hard, k, "H"});
    }
    return cells;
}

// Hard 16 is row 2, hard 11 row 7, hard 10 row 8; soft 18 row 5; the fives row 7 of the
// pairs; the column is up-card - 1, an Ace column 10. An empty cell reads "S".
const CheckCase CheckCases[] = {
    {"HardEighteenPresetWithoutAHard",
     drill(8, 10, 5),
     {},
     nullptr,
     'H',
     false,
     "S",
     "You must stand on 18 with a 5 showing. You should always stand on 18 to 21. The Dealer "
     "has a good chance of busting and you might bust if you take another card."},
    {"HardSeventeenPresetWithoutAHard",
     drill(7, 10, 10),
     {},
     nullptr,
     'H',
     false,
     "S",
     "You must stand on 17 with a 10 showing. Always Stand on 17 to 21."},
    {"HardSevenPresetWithoutAHard", drill(3, 4, 5), hardElevenToEightHit(), nullptr, 'S', false,
     "H", "You must hit on 7 with a 5 showing. You should never stand on 11 or Less."},
    {"DoubleOnElevenAgainstAceTwoSpaces",
     drill(5, 6, 1),
     {{Hard, 70, "H"}},
     nullptr,
     'D',
     false,
     "H",
     "You must hit on 11 with a Ace showing. You usually Double Down on  11 unless the Dealer "
     "is showing an Ace."},
    {"DoubleOnTenAgainstAceAsAtTheTable",
     drill(4, 6, 1),
     {{Hard, 80, "H"}},
     nullptr,
     'D',
     false,
     "H",
     "You must hit on 10 with a Ace showing. You usually Double Down on 10 unless the Dealer is "
     "showing a 10 or Ace."},
    {"RecommendedDoubleAsAtTheTable",
     drill(5, 6, 5),
     {{Hard, 64, "Dh"}},
     nullptr,
     'H',
     false,
     "D",
     "You must Double Down on 11 with a 5 showing. The Dealer has a good chance of busting and "
     "you could double your winnings by Doubling Down. You usually Double Down on 11 unless the "
     "Dealer is showing an Ace."},
    {"SplittingFivesWithoutATotalOf",
     drill(5, 5, 6),
     {{Pairs, 65, "Dh"}},
     nullptr,
     'P',
     false,
     "D",
     "You must Double Down on a Pair of 5's with a 6 showing.\nYou should never split a pair of "
     "5's because total of 10 is a better bet.\n"},
    {"SoftDoubleAsAtTheTable",
     drill(1, 7, 6),
     {{Soft, 45, "Ds"}},
     nullptr,
     'S',
     false,
     "D",
     "You must Double Down on a Soft 18 with a 6 showing.\nThe Dealer has a good chance of "
     "busting and your hand can't be hurt by taking another card."},
    {"SoftDoubleNotAllowedFallsBackToStand",
     drill(1, 7, 6),
     {{Soft, 45, "Ds"}},
     [](Settings& r) { r.houseRules.doubleSoft = false; },
     'S',
     true,
     "S",
     nullptr},
    {"SurrenderAllowedInADrillHand",
     drill(10, 6, 10),
     {{Hard, 19, "Rh"}},
     [](Settings& r) { r.houseRules.surrender = SurrenderRule::Late; },
     'R',
     true,
     "R",
     nullptr},
    {"NoSurrenderHouseFallsBackToHit",
     drill(10, 6, 10),
     {{Hard, 19, "Rh"}},
     nullptr,
     'S',
     false,
     "H",
     "You must hit on 16 with a 10 showing. The Dealer has a Strong card so hitting will "
     "increase your chance of winning the hand."},
    {"PairSurrenderAdviceOnce",
     drill(8, 8, 10),
     {{Pairs, 39, "Rh"}},
     [](Settings& r) { r.houseRules.surrender = SurrenderRule::Late; },
     'H',
     false,
     "R",
     "You must Surrender on 16 with a 10 showing.\nYou have little chance of winning the hand so "
     "you might as well take advantage of this House Rule."},
    {"TenPairIsAPairWhateverTheSplitBase",
     drill(10, 10, 6),
     {},
     [](Settings& r) { r.houseRules.splitBy = SplitRule::SameRank; },
     'P',
     false,
     "S",
     "You must Stand on a Pair of 10's with a 6 showing.\nYou should never split a pair of 10's "
     "or Face Cards because a total of 20 is better."},
    {"TenPairByValueIsStillAPairOfTens",
     drill(10, 10, 6),
     {},
     [](Settings& r) { r.houseRules.splitBy = SplitRule::SameValue; },
     'P',
     false,
     "S",
     "You must Stand on a Pair of 10's with a 6 showing.\nYou should never split a pair of 10's "
     "or Face Cards because a total of 20 is better."},
    {"DoubleLimitedToTenOrElevenFallsBack",
     drill(4, 5, 5),
     {{Hard, 84, "Dh"}},
     [](Settings& r) { r.houseRules.doubleOn = DoublingRule::TenOrEleven; },
     'H',
     true,
     "H",
     nullptr},
};

// Each case starts from fresh training rules, empty tables, an empty log and output, and a fault
// recorder.
class DrillCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    Settings rules = test::trainingRules();
    StrategyTables tables;
    ErrorLog log;
    RecordingOutput output;
    test::FaultRecorder faults;
};

TEST_P(DrillCheckTest, JudgesAndExplains) {
    const CheckCase& c = GetParam();
    // The house change and the preset cells come before the checker is built, so the checker is
    // built with the case's final rules and tables.
    if (c.house) {
        c.house(rules);
    }
    for (const Cell& cell : c.cells) {
        tables.setCell(cell.table, cell.k, strategyCodeNamed(cell.code));
    }
    DrillChecker checker{tables, rules.houseRules, rules.options, rules.selections, log, output};
    EXPECT_EQ(check(checker, c.hand, std::string(1, c.action)), c.result);
    EXPECT_EQ(checker.recommended(), c.recommended);
    // Either exactly the case's advice is told or nothing is. Neither outcome writes labels, log
    // text or faults.
    std::vector<std::string> expected;
    if (c.advice) {
        expected.push_back(c.advice);
    }
    EXPECT_EQ(output.messages, expected);
    EXPECT_TRUE(output.labels.empty());
    EXPECT_TRUE(log.text().empty());
    EXPECT_TRUE(faults.reports().empty());
}

// Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(Cases, DrillCheckTest, ::testing::ValuesIn(CheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With error logging on, a wrong answer writes one CRLF-ended line to the log and counts one
// mistake, instead of telling advice.
TEST(DrillCheck, ALoggedMistakeIsRefusedWithoutTheTrainingLine) {
    Settings rules = test::trainingRules();
    rules.options.errorLogging = true;
    rules.options.sounds = true;
    StrategyTables tables;
    tables.setCell(Hard, 59, StrategyCode::Hit); // hard 12 against a 10
    ErrorLog log;
    RecordingOutput output;
    DrillChecker checker{tables, rules.houseRules, rules.options, rules.selections, log, output};

    // The cell says hit, so standing is refused.
    EXPECT_FALSE(check(checker, drill(10, 2, 10), "S"));
    EXPECT_EQ(log.text(),
              "Player 10 2  vs Dealer's 10     You Stood when you should have Hit.\r\n");
    EXPECT_EQ(output.mistakes, 1);
    EXPECT_TRUE(output.labels.empty());
    EXPECT_TRUE(output.messages.empty());

    // The right answer that follows adds nothing to the mistake count.
    rules.options.sounds = false;
    EXPECT_TRUE(check(checker, drill(10, 2, 10), "H"));
    EXPECT_EQ(output.mistakes, 1);
}

// Two ways every answer passes: the one-shot playOverride, and a cleared strategy file.
TEST(DrillCheck, PassesWithoutAStrategyFileOrWithTheOverride) {
    Settings rules = test::trainingRules();
    StrategyTables tables;
    ErrorLog log;
    RecordingOutput output;
    DrillChecker checker{tables, rules.houseRules, rules.options, rules.selections, log, output};

    checker.playOverride = true;
    // Doubling on hard 12 passes only because of the override, which clears itself after this
    // check.
    EXPECT_TRUE(check(checker, drill(10, 2, 10), "D"));
    EXPECT_FALSE(checker.playOverride);
    // The tables are empty, so 18 against a 10 reads "S" and doubling is refused.
    EXPECT_FALSE(check(checker, drill(10, 8, 10), "D")) << "the override holds for one check";

    rules.selections.strategyFile.clear();
    EXPECT_TRUE(check(checker, drill(10, 8, 10), "D"));
    // The single message is the advice for that refused double; neither passing answer tells
    // anything.
    EXPECT_EQ(output.messages.size(), 1U);
}

// ---- the figures ---------------------------------------------------------------------------

TEST(DrillFigures, Accuracy) {
    // Each entry is wrong, dealt and text. Accuracy is (dealt - wrong) / dealt as a percent with
    // at most two decimals and no trailing zeros. For example, 1 of 3 gives 66.67%, 1 of 32 gives
    // 96.875 shown as 96.88%, and 3 wrong of 1 dealt gives -200%.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 1, "100%"},    {1, 1, "0%"},      {1, 2, "50%"},    {1, 3, "66.67%"},
        {1, 4, "75%"},     {1, 40, "97.5%"},  {3, 1, "-200%"},  {2, 3, "33.33%"},
        {1, 8, "87.5%"},   {1, 200, "99.5%"}, {1, 6, "83.33%"}, {1, 7, "85.71%"},
        {1, 16, "93.75%"}, {1, 32, "96.88%"}, {5, 3, "-66.67%"}};
    for (const auto& [wrong, dealt, text] : cases) {
        EXPECT_EQ(accuracyText(drillAccuracy(wrong, dealt)), text) << wrong << " of " << dealt;
    }
}

TEST(DrillFigures, MatrixColumns) {
    // Columns 0 to 4 are hit, stand, double, split and surrender, taken from the first letter. A
    // lower-case h or s after it still maps to the same column. An empty code, an unknown letter,
    // "Hx" and "HS" give no column.
    const std::pair<const char*, std::optional<int>> cases[] = {{"H", 0},
                                                                {"S", 1},
                                                                {"D", 2},
                                                                {"Dh", 2},
                                                                {"Ds", 2},
                                                                {"P", 3},
                                                                {"Ph", 3},
                                                                {"Ps", 3},
                                                                {"R", 4},
                                                                {"Rh", 4},
                                                                {"Rs", 4},
                                                                {"", std::nullopt},
                                                                {"X", std::nullopt},
                                                                {"Hx", std::nullopt},
                                                                {"HS", std::nullopt}};
    for (const auto& [code, column] : cases) {
        EXPECT_EQ(drillColumn(code), column) << code;
    }
}

// The cases fit absolute = rank + 13 * suit. A non-ten card draws only its suit: Ace at 0.99 gives
// 1 + 13 * 3 = 40, and 7 at 0.5 gives 7 + 26 = 33. A ten draws its rank among 10 to 13 first, then
// its suit: draws 0.6 and 0.26 give 12 + 13 * 1 = 25.
TEST(DrillFigures, PicturesOfDrillCards) {
    struct PictureCase {
        int value;
        std::vector<double> draws;
        int absolute;
    };
    // between(low, high) takes low + floor(r * count).
    const PictureCase cases[] = {
        {1, {0.0}, 1},        {1, {0.99}, 40},       {7, {0.5}, 33},         {10, {0.0, 0.0}, 10},
        {10, {0.3, 0.0}, 11}, {10, {0.6, 0.26}, 25}, {10, {0.99, 0.99}, 52},
    };
    for (const PictureCase& c : cases) {
        test::StackedRandom random;
        for (double r : c.draws) {
            random.queue(r);
        }
        const Card card = withPicture(drillCard(c.value), random);
        EXPECT_EQ(card.absolute, c.absolute) << c.value;
        EXPECT_EQ(card.value, c.value);
        EXPECT_EQ(card.name, c.value == 1 ? "Ace" : std::to_string(c.value))
            << "a face card keeps the name 10";
        // Each picture uses exactly the draws queued for it, one for a non-ten card and two for a
        // ten.
        EXPECT_TRUE(random.exhausted());
    }
}

// ---- a session -----------------------------------------------------------------------------

class DrillSessionTest : public ::testing::Test {
protected:
    // The table's statistics, paused by the drills.
    struct Statistics : players::StatisticsPause {
        // Records whether the session has paused the statistics, so a test can check it while the
        // session lives and after it ends.
        void pauseStatistics() override { paused = true; }
        void resumeStatistics() override { paused = false; }
        bool paused = false;
    };

    // The dependencies in the order StrategyDrills::Dependencies takes them, all owned by the
    // fixture.
    StrategyDrills::Dependencies deps() {
        return {tables, rules.houseRules, rules.options, rules.selections,
                log,    output,           random,        statistics};
    }

    Settings rules = test::trainingRules();
    StrategyTables tables; // every cell "S"
    ErrorLog log;
    RecordingOutput output;
    test::StackedRandom random;
    Statistics statistics;
    test::FaultRecorder faults;
};

// The three values as a tuple, comparable and usable as a set key.
std::tuple<int, int, int> valuesOf(const DrillHand& hand) {
    return {hand[0].value, hand[1].value, hand[2].value};
}

// Building the session pauses the statistics, and destroying it resumes them.
TEST_F(DrillSessionTest, PausesTheTablesStatisticsWhileItLives) {
    {
        StrategyDrills drills(deps());
        EXPECT_TRUE(statistics.paused);
    }
    EXPECT_FALSE(statistics.paused);
}

TEST_F(DrillSessionTest, AnswersBeforeTheFirstDealDoNothing) {
    StrategyDrills drills(deps());
    // Before the first deal every answer is ignored and the counts stay at zero.
    for (char action : DrillActions) {
        EXPECT_EQ(drills.pressAction(action), StrategyDrills::Step::Ignored);
    }
    EXPECT_EQ(drills.handsDealt(), 0);
    EXPECT_EQ(drills.wrongAnswers(), 0);
    EXPECT_FALSE(drills.currentHand());
    EXPECT_EQ(drills.pressDeal(), StrategyDrills::Step::Dealt);
    EXPECT_EQ(drills.pressDeal(), StrategyDrills::Step::Ignored) << "Deal deals only once";
    EXPECT_EQ(drills.handsDealt(), 1);
}

// Hands come ten at a time, one per up-card from Ace through 10. So hand 11 starts 2,3, hand 521
// starts 10,10, and the last ten are Ace,Ace.
TEST_F(DrillSessionTest, OrderedDealing) {
    rules.selections.strategyFile.clear(); // every answer passes
    StrategyDrills drills(deps());
    drills.pressDeal();
    const std::pair<int, std::tuple<int, int, int>> expected[] = {
        {1, {2, 2, 1}},     {2, {2, 2, 2}},   {3, {2, 2, 3}},   {11, {2, 3, 1}},
        {521, {10, 10, 1}}, {531, {1, 1, 1}}, {540, {1, 1, 10}}};
    // The deal that started the session was hand 1.
    int dealt = 1;
    for (const auto& [number, values] : expected) {
        while (dealt < number) {
            // With no strategy file every answer passes, so each answer deals the next hand.
            EXPECT_EQ(drills.pressAction('S'), StrategyDrills::Step::Dealt);
            ++dealt;
        }
        EXPECT_EQ(valuesOf(*drills.currentHand()), values) << "hand " << number;
        EXPECT_EQ(drills.handsDealt(), number);
    }
    output.messages.clear();
    // The answer to hand 540 ends the session instead of dealing.
    EXPECT_EQ(drills.pressAction('S'), StrategyDrills::Step::Finished);
    EXPECT_EQ(drills.handsDealt(), 540);
    // All 540 answers were stand, and stand was counted as right each time.
    EXPECT_EQ(drills.count(1, 1), 540);
    EXPECT_EQ(drills.accuracy(), 100.0);
    EXPECT_TRUE(faults.reports().empty());
}

TEST_F(DrillSessionTest, RandomDealingNeverRepeatsAndEndsAfter540) {
    rules.selections.strategyFile.clear();
    StrategyDrills drills(deps());
    drills.setOrder(DrillOrder::Random);
    drills.pressDeal();
    std::set<std::tuple<int, int, int>> seen{valuesOf(*drills.currentHand())};
    StrategyDrills::Step step = StrategyDrills::Step::Dealt;
    // Each answer deals a hand not seen before until the 540th answer returns Finished.
    while ((step = drills.pressAction('S')) == StrategyDrills::Step::Dealt) {
        EXPECT_TRUE(seen.insert(valuesOf(*drills.currentHand())).second)
            << "hand " << drills.handsDealt() << " repeats";
    }
    EXPECT_EQ(step, StrategyDrills::Step::Finished);
    EXPECT_EQ(seen.size(), 540U);
}

// A draw r picks position floor(r * 540) among the hands not yet dealt: 0.999999 gives 539, the
// last.
TEST_F(DrillSessionTest, RandomDealingTakesThePositionOfTheNumberDrawn) {
    StrategyDrills drills(deps());
    drills.setOrder(DrillOrder::Random);
    random.queue(0.999999); // the last of 540: Ace, Ace against a 10
    drills.pressDeal();
    EXPECT_EQ(valuesOf(*drills.currentHand()), std::make_tuple(1, 1, 10));
    // The new order applies from the next deal, which takes the first ordered hand still undealt.
    // That leaves 538 after two hands.
    drills.setOrder(DrillOrder::Ordered);
    drills.pressAction('S');
    EXPECT_EQ(valuesOf(*drills.currentHand()), std::make_tuple(2, 2, 1))
        << "the order changes at the next deal";
    EXPECT_EQ(drills.handsLeft(), 538);
}

// Twos against an Ace must be split. Standing is wrong and keeps the hand, then splitting deals
// the next one. Answering stand on the next two hands, which read "S", is right. Five surrenders
// on the fourth hand are all wrong. That makes 6 wrong over 4 hands, so accuracy is (4 - 6) / 4 =
// -50%. The nine answers fill the matrix cells (1,3), (3,3), (1,1) twice and (4,1) five times.
TEST_F(DrillSessionTest, WrongAnswersKeepTheHandAndCountInTheMatrix) {
    tables.setCell(Pairs, 100, StrategyCode::SplitElseHit); // twos against an Ace: split, else hit
    StrategyDrills drills(deps());
    const auto step = [&](char action) { return drills.pressAction(action); };
    const auto text = [&] { return accuracyText(drills.accuracy()); };

    // Before the first answer accuracy shows a dash.
    EXPECT_EQ(text(), "\u2014") << "nothing answered yet";
    drills.pressDeal();
    EXPECT_EQ(text(), "\u2014") << "a hand dealt is not an answer";
    EXPECT_EQ(step('S'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(valuesOf(*drills.currentHand()), std::make_tuple(2, 2, 1));
    EXPECT_EQ(text(), "0%");
    EXPECT_EQ(drills.count(1, 3), 1) << "stand chosen where split was right";
    EXPECT_EQ(step('P'), StrategyDrills::Step::Dealt);
    EXPECT_EQ(text(), "50%");
    EXPECT_EQ(step('S'), StrategyDrills::Step::Dealt);
    EXPECT_EQ(text(), "66.67%");
    EXPECT_EQ(step('S'), StrategyDrills::Step::Dealt);
    EXPECT_EQ(text(), "75%");
    EXPECT_EQ(step('R'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(step('R'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(step('R'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(step('R'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(step('R'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(text(), "-50%") << "six errors in four hands";

    EXPECT_EQ(drills.count(3, 3), 1);
    EXPECT_EQ(drills.count(1, 1), 2);
    EXPECT_EQ(drills.count(4, 1), 5);
    EXPECT_EQ(drills.wrongAnswers(), 6);
    EXPECT_EQ(drills.handsDealt(), 4);
    int total = 0;
    for (int chosen = 0; chosen < 5; ++chosen) {
        for (int correct = 0; correct < 5; ++correct) {
            total += drills.count(chosen, correct);
        }
    }
    EXPECT_EQ(total, 9);
    // One message is told for each wrong answer.
    EXPECT_EQ(output.messages.size(), 6U);
}

// While the guide explains a mistake the window shows the figures with it counted.
TEST_F(DrillSessionTest, AWrongAnswerIsCountedBeforeItIsExplained) {
    // Whether or not logging is on, the callback fires after the wrong answer is counted but
    // before anything is told. The callback sees 0%, a count of 1 and nothing told, and afterwards
    // exactly one message or logged mistake follows.
    for (const bool logging : {false, true}) {
        rules.options.errorLogging = logging;
        rules.options.sounds = true;
        tables.setCell(Pairs, 100, StrategyCode::Hit); // twos against an Ace: hit
        StrategyDrills drills(deps());
        drills.pressDeal();
        output.messages.clear();
        output.mistakes = 0;
        std::string seen;
        drills.onWrongAnswerCounted = [&] {
            seen = accuracyText(drills.accuracy()) + " " + std::to_string(drills.count(1, 0)) +
                   " told " + std::to_string(output.messages.size() + output.mistakes);
        };
        EXPECT_EQ(drills.pressAction('S'), StrategyDrills::Step::Wrong);
        EXPECT_EQ(seen, "0% 1 told 0") << "logging " << logging;
        EXPECT_EQ(output.messages.size() + output.mistakes, 1U) << "logging " << logging;
        seen.clear();
        EXPECT_EQ(drills.pressAction('H'), StrategyDrills::Step::Dealt);
        EXPECT_EQ(seen, "") << "a right answer has nothing to explain";
    }
}

// Passing true to pressAction counts the answer as right, here hit where the cell reads stand. The
// same answer without it is wrong and counted in cell (0,1).
TEST_F(DrillSessionTest, AnOverriddenAnswerCountsAsRight) {
    StrategyDrills drills(deps());
    drills.pressDeal();
    EXPECT_EQ(drills.pressAction('H', true), StrategyDrills::Step::Dealt);
    EXPECT_EQ(drills.count(0, 0), 1);
    EXPECT_EQ(drills.pressAction('H'), StrategyDrills::Step::Wrong);
    EXPECT_EQ(drills.count(0, 1), 1);
}

} // namespace
} // namespace brelvan::training
