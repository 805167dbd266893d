/*
 * Checks the house-rule parts of the settings code: the one-line advantage estimate for a rule set
 * and deck count, writing and reading the house-rules file, the name line and stored path, and
 * copying rules between Settings. Each test builds rules from defaults() and changes a few fields.
 * File tests write through writeHouseRuleKeys and compare file text, so every written key is
 * checked in one comparison. Reading goes through a SettingSteps, and reportProblems must be
 * called after the reads before faults or store problems are checked.
 */
#include "core/settings/house_rules.h"

#include "core/settings/setting_steps.h"

#include "fault_recorder.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace brelvan::settings {
namespace {

// The house defaults, as a file without keys reads.
Settings defaults(int decks) {
    // Fields not set here, such as dealerHitsSoft17 or drawToSplitAces, keep the value Settings is
    // built with, and the cases below only ever switch them to true.
    Settings r;
    // Narrowed to int16_t to match the options field; the tests only pass counts from 0 to 8.
    r.options.decks = static_cast<std::int16_t>(decks);
    r.houseRules.splitBy = SplitRule::SameRank;
    r.houseRules.maxSplits = 4;
    r.houseRules.doubleOn = DoublingRule::AnyTotal;
    r.houseRules.dealerPeeks = PeekRule::UnderAce;
    r.houseRules.surrender = SurrenderRule::Never;
    r.houseRules.sideBet = SideBetRule::Off;
    r.houseRules.doubleAfterSplit = true;
    r.houseRules.doubleSoft = true;
    r.houseRules.resplitAces = true;
    r.houseRules.insurance = true;
    return r;
}

// name becomes the gtest test name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so each
// must be unique and contain only letters and digits.
struct EstimateCase {
    const char* name;
    int decks;
    std::function<void(Settings&)> change;
    const char* line;
};

class AdvantageEstimateTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(AdvantageEstimateTest, ShowsTheLine) {
    Settings rules = defaults(GetParam().decks);
    // The change runs after defaults() and before the estimate, so each case only has to list the
    // rules it moves away from the house defaults.
    GetParam().change(rules);
    EXPECT_EQ(advantageLine(rules.houseRules, rules.options.decks), GetParam().line);
}

// Change for the cases that test the defaults unchanged.
void none(Settings&) {}

// The figures add up rule by rule; for example, at one deck the default 00.32 drops by 0.02 with
// one split, by 0.14 with doubling only on 10 or 11 and by 0.28 with doubling on 9 to 11. The
// figure is printed with at least two digits before the point and exactly two after, with a
// leading minus for negatives.
INSTANTIATE_TEST_SUITE_P(
    RuleSets, AdvantageEstimateTest,
    ::testing::Values(
        // The house defaults at every deck count.
        EstimateCase{"OneDeck", 1, none, "Advantage: 00.32 (1 Decks)"},
        EstimateCase{"TwoDecks", 2, none, "Advantage: -00.02 (2 Decks)"},
        EstimateCase{"FourDecks", 4, none, "Advantage: -00.17 (4 Decks)"},
        EstimateCase{"SixDecks", 6, none, "Advantage: -00.21 (6 Decks)"},
        EstimateCase{"EightDecks", 8, none, "Advantage: -00.23 (8 Decks)"},
        // One split only costs more with more decks.
        EstimateCase{"OneSplitOneDeck", 1, [](auto& r) { r.houseRules.maxSplits = 1; },
                     "Advantage: 00.30 (1 Decks)"},
        EstimateCase{"OneSplitTwoDecks", 2, [](auto& r) { r.houseRules.maxSplits = 1; },
                     "Advantage: -00.06 (2 Decks)"},
        EstimateCase{"OneSplitFourDecks", 4, [](auto& r) { r.houseRules.maxSplits = 1; },
                     "Advantage: -00.22 (4 Decks)"},
        EstimateCase{"OneSplitSixDecks", 6, [](auto& r) { r.houseRules.maxSplits = 1; },
                     "Advantage: -00.27 (6 Decks)"},
        EstimateCase{"OneSplitEightDecks", 8, [](auto& r) { r.houseRules.maxSplits = 1; },
                     "Advantage: -00.29 (8 Decks)"},
        // Doubling on 9 to 11 costs twice what 10 or 11 costs.
        EstimateCase{"DoubleNineToEleven", 1,
                     [](auto& r) { r.houseRules.doubleOn = DoublingRule::NineTenOrEleven; },
                     "Advantage: 00.04 (1 Decks)"},
        EstimateCase{"DoubleTenOrEleven", 1,
                     [](auto& r) { r.houseRules.doubleOn = DoublingRule::TenOrEleven; },
                     "Advantage: 00.18 (1 Decks)"},
        EstimateCase{"SurrenderOneDeck", 1,
                     [](auto& r) { r.houseRules.surrender = SurrenderRule::Late; },
                     "Advantage: 00.34 (1 Decks)"},
        EstimateCase{"SurrenderSixDecks", 6,
                     [](auto& r) { r.houseRules.surrender = SurrenderRule::Late; },
                     "Advantage: -00.12 (6 Decks)"},
        EstimateCase{"NoDoubleAfterSplit", 1,
                     [](auto& r) { r.houseRules.doubleAfterSplit = false; },
                     "Advantage: 00.18 (1 Decks)"},
        EstimateCase{"HitSoft17", 1, [](auto& r) { r.houseRules.dealerHitsSoft17 = true; },
                     "Advantage: 00.12 (1 Decks)"},
        EstimateCase{"NoAceResplitOneDeck", 1, [](auto& r) { r.houseRules.resplitAces = false; },
                     "Advantage: 00.29 (1 Decks)"},
        EstimateCase{"NoAceResplitTwoDecks", 2, [](auto& r) { r.houseRules.resplitAces = false; },
                     "Advantage: -00.06 (2 Decks)"},
        EstimateCase{"NoAceResplitFourDecks", 4, [](auto& r) { r.houseRules.resplitAces = false; },
                     "Advantage: -00.22 (4 Decks)"},
        EstimateCase{"NoAceResplitEightDecks", 8, [](auto& r) { r.houseRules.resplitAces = false; },
                     "Advantage: -00.29 (8 Decks)"},
        EstimateCase{"DrawToSplitAces", 1, [](auto& r) { r.houseRules.drawToSplitAces = true; },
                     "Advantage: 00.46 (1 Decks)"},
        EstimateCase{"SixCardWin", 1, [](auto& r) { r.houseRules.sixCardWin = true; },
                     "Advantage: 00.49 (1 Decks)"},
        EstimateCase{"DoubleAnyNumber", 1,
                     [](auto& r) { r.houseRules.doubleAnyNumberOfCards = true; },
                     "Advantage: 00.54 (1 Decks)"},
        EstimateCase{"NoSoftDoubling", 1, [](auto& r) { r.houseRules.doubleSoft = false; },
                     "Advantage: 00.18 (1 Decks)"},
        EstimateCase{"BlackjackAutoWin", 1, [](auto& r) { r.houseRules.blackjackAutoWin = true; },
                     "Advantage: 00.52 (1 Decks)"},
        EstimateCase{"PlayerLosesTies", 1, [](auto& r) { r.houseRules.playerLosesTies = true; },
                     "Advantage: -00.68 (1 Decks)"},
        EstimateCase{"PlayerLosesTiesSixDecks", 6,
                     [](auto& r) { r.houseRules.playerLosesTies = true; },
                     "Advantage: -01.21 (6 Decks)"},
        // Rules the estimate leaves out.
        EstimateCase{"RulesLeftOut", 1,
                     [](auto& r) {
                         // Changing every one of these leaves the one-deck figure at 00.32, so the
                         // estimate does not charge for a split limit of 2, only for a limit of 1.
                         r.houseRules.splitBy = SplitRule::SameValue;
                         r.houseRules.maxSplits = 2;
                         r.houseRules.dealerPeeks = PeekRule::Never;
                         r.houseRules.sideBet = SideBetRule::OverUnder;
                         r.houseRules.insurance = false;
                     },
                     "Advantage: 00.32 (1 Decks)"},
        EstimateCase{"NoDoublingExtras", 1,
                     [](auto& r) {
                         // 0.32 - 0.14 (no double after split) - 0.14 (no soft doubling) - 0.03
                         // (no ace resplit at one deck) = 0.01.
                         r.houseRules.doubleAfterSplit = false;
                         r.houseRules.doubleSoft = false;
                         r.houseRules.resplitAces = false;
                     },
                     "Advantage: 00.01 (1 Decks)"},
        // A figure that shows as zero carries no sign.
        EstimateCase{"ZeroShowsNoSign", 2,
                     [](auto& r) {
                         // At two decks: -0.02 - 0.14 - 0.04 + 0.20 = 0.00. The float sum may land
                         // just below zero, and the expected line still shows no minus sign.
                         r.houseRules.doubleSoft = false;
                         r.houseRules.resplitAces = false;
                         r.houseRules.blackjackAutoWin = true;
                     },
                     "Advantage: 00.00 (2 Decks)"},
        EstimateCase{"BestOfEverything", 1,
                     [](auto& r) {
                         // 0.32 + 0.02 + 0.14 + 0.17 + 0.22 + 0.20 = 1.07, the one-deck gains of
                         // each rule added together.
                         r.houseRules.surrender = SurrenderRule::Late;
                         r.houseRules.drawToSplitAces = true;
                         r.houseRules.sixCardWin = true;
                         r.houseRules.doubleAnyNumberOfCards = true;
                         r.houseRules.blackjackAutoWin = true;
                     },
                     "Advantage: 01.07 (1 Decks)"},
        EstimateCase{"WorstOfEverything", 8,
                     [](auto& r) {
                         // At eight decks: -0.23 - 0.06 - 0.28 - 0.14 - 0.14 - 0.06 - 0.20 - 1.00
                         // = -2.11, using each rule's cost from the single-rule cases at that deck
                         // count.
                         r.houseRules.maxSplits = 1;
                         r.houseRules.doubleOn = DoublingRule::NineTenOrEleven;
                         r.houseRules.doubleAfterSplit = false;
                         r.houseRules.doubleSoft = false;
                         r.houseRules.resplitAces = false;
                         r.houseRules.dealerHitsSoft17 = true;
                         r.houseRules.playerLosesTies = true;
                     },
                     "Advantage: -02.11 (8 Decks)"}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.01 is the NoDoublingExtras figure, and 0.14, 0.03 and 0.14 are what the no-double-after-split,
// no-ace-resplit and no-soft-doubling cases take off at one deck, so the defaults add them back.
TEST(AdvantageEstimateTest, IsWorkedOutInSinglePrecisionStepByStep) {
    // 0.01, then 0.14 and 0.03 and 0.14, each result kept as a float.
    float expected = 0.01F;
    // Each step is added in double and rounded back to float before the next step, so a different
    // order or a double total could differ in the last bit.
    for (double step : {0.14, 0.03, 0.14}) {
        expected = static_cast<float>(static_cast<double>(expected) + step);
    }
    // EXPECT_EQ compares the floats exactly, so the estimate has to round in the same steps, not
    // just reach about 0.32.
    EXPECT_EQ(advantageEstimate(defaults(1).houseRules, 1), expected);
}

// The expected text shows the key order, the section header and CR LF line ends. The last three
// keys before Insurance are written as 0 even though noHoleCard is set, so that flag is not
// written to DealerNoHoleCard.
TEST(HouseRulesFileTest, WritesEveryKeyInOrderWithTheUnusedKeysZero) {
    test::TempFolder folder;
    Settings rules = defaults(1);
    rules.houseRules.sideBet = SideBetRule::SuperSevens;
    rules.houseRules.dealerHitsSoft17 = true;
    rules.houseRules.noHoleCard = true;
    ASSERT_TRUE(writeHouseRuleKeys(IniFile(folder / "Strip.HRL"), rules));
    EXPECT_EQ(folder.read("Strip.HRL"), "[House Rules]\r\n"
                                        "SplitBase=2\r\n"
                                        "NumSplits=4\r\n"
                                        "DoubleDown=1\r\n"
                                        "DealerPeeks=1\r\n"
                                        "Surrender=1\r\n"
                                        "SideBet=2\r\n"
                                        "DoubleDownAfterSplit=1\r\n"
                                        "DoubleDownSoft=1\r\n"
                                        "DoubleDownAnyNumber=0\r\n"
                                        "HitSoft17=1\r\n"
                                        "ResplitAces=1\r\n"
                                        "DrawToSplitAce=0\r\n"
                                        "SixCardPlayerWin=0\r\n"
                                        "PlayerLosesTie=0\r\n"
                                        "PlayerBlackJackAutoWin=0\r\n"
                                        "DealerBlackJackAutoWin=0\r\n"
                                        "DealHoleCardFaceUp=0\r\n"
                                        "DealerNoHoleCard=0\r\n"
                                        "Insurance=1\r\n");
}

// Only HitSoft17 and SideBet are in the file. Every other key must read as the defaults() value,
// and the missing keys must not count as faults.
TEST(HouseRulesFileTest, AFileLackingKeysReadsTheDefaults) {
    test::TempFolder folder;
    test::FaultRecorder faults;
    folder.write("Few.HRL", "[House Rules]\r\nHitSoft17=1\r\nSideBet=3\r\n");
    Settings rules;
    SettingSteps steps("test");
    readHouseRuleKeys(steps, IniFile(folder / "Few.HRL"), rules);
    steps.reportProblems();
    // The deck count is not among the written keys, so the count passed to defaults() does not
    // affect the comparison.
    Settings expected = defaults(0);
    expected.houseRules.dealerHitsSoft17 = true;
    // The file stores SideBet=3, and the test expects it to read as OverUnder.
    expected.houseRules.sideBet = SideBetRule::OverUnder;
    // The two results are compared by writing both to files, so every house-rule key is checked,
    // not only the two that were set.
    EXPECT_EQ(writeHouseRuleKeys(IniFile(folder / "a.HRL"), rules), true);
    EXPECT_EQ(writeHouseRuleKeys(IniFile(folder / "b.HRL"), expected), true);
    EXPECT_EQ(folder.read("a.HRL"), folder.read("b.HRL"));
    EXPECT_TRUE(faults.reports().empty());
}

// Three bad values give three lines in a single BadContents problem, joined by newlines with none
// after the last; none of them is raised as a fault.
TEST(HouseRulesFileTest, ValuesOutOfRangeGiveTheDefaultsInOneReport) {
    test::TempFolder folder;
    test::FaultRecorder faults;
    test::StoreProblemRecorder problems;
    folder.write("Bad.HRL", "[House Rules]\r\nNumSplits=9\r\nDoubleDown=0\r\nHitSoft17=2\r\n");
    Settings rules;
    // The name given to SettingSteps is not part of the expected reason text.
    SettingSteps steps("frmHouseRules.LoadValues");
    readHouseRuleKeys(steps, IniFile(folder / "Bad.HRL"), rules);
    steps.reportProblems();
    // A value of 9 gives 4, which is both the default and the top of the range, so this line alone
    // does not show whether the value is clamped or replaced.
    EXPECT_EQ(rules.houseRules.maxSplits, 4);
    EXPECT_EQ(rules.houseRules.doubleOn, DoublingRule::AnyTotal);
    EXPECT_FALSE(rules.houseRules.dealerHitsSoft17);
    EXPECT_TRUE(faults.reports().empty()) << "a damaged file is no fault of the program";
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].file, folder / "Bad.HRL");
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::BadContents);
    EXPECT_EQ(problems.problems()[0].reason,
              "NumSplits=9 is out of range (1 to 4); 4 is used instead.\n"
              "DoubleDown=0 is out of range (1 to 3); 1 is used instead.\n"
              "HitSoft17=2 is out of range (0 to 1); 0 is used instead.");
}

// An empty path shows as "Current"; otherwise the name is the file name without its folder or
// extension. The stored path in the example keeps only the upper-cased last folder, uses
// backslashes and upper-cases the extension.
TEST(HouseRulesNamesTest, NameLineAndStoredPath) {
    EXPECT_EQ(houseRulesNameLine({}), "Name: Current");
    EXPECT_EQ(houseRulesNameLine("/p/Data/Strip Six.HRL"), "Name: Strip Six");
    EXPECT_EQ(storedHouseRules("/p/Data/Strip Six.hrl"), "\\DATA\\Strip Six.HRL");
}

// Every rule away from its default, so that a rule the copy misses shows in the file.
Settings everyRuleChanged() {
    // Built at six decks while the copy target is built at one, so a deck count carried over by
    // copyHouseRules would show in the decks check below.
    Settings r = defaults(6);
    r.selections.houseRulesFile = "/data/Strip.HRL";
    r.houseRules.splitBy = SplitRule::SameValue;
    r.houseRules.maxSplits = 2;
    r.houseRules.doubleOn = DoublingRule::TenOrEleven;
    r.houseRules.dealerPeeks = PeekRule::UnderAceOrTen;
    r.houseRules.surrender = SurrenderRule::Late;
    r.houseRules.sideBet = SideBetRule::OverUnder;
    r.houseRules.doubleAfterSplit = false;
    r.houseRules.doubleSoft = false;
    r.houseRules.doubleAnyNumberOfCards = true;
    r.houseRules.dealerHitsSoft17 = true;
    r.houseRules.resplitAces = false;
    r.houseRules.drawToSplitAces = true;
    r.houseRules.sixCardWin = true;
    r.houseRules.playerLosesTies = true;
    r.houseRules.blackjackAutoWin = true;
    r.houseRules.insurance = false;
    return r;
}

// The target gets its own options file, table minimum and agent before the copy, so any of them
// being overwritten shows up in the checks after it.
TEST(CopyHouseRulesTest, CopiesEveryRuleAndTheFileButNothingElse) {
    test::TempFolder folder;
    const Settings changed = everyRuleChanged();
    Settings copy = defaults(1);
    copy.selections.gameOptionsFile = "/data/Mine.OPT";
    copy.options.tableMin = 25;
    copy.selections.agent = 3;
    copyHouseRules(changed, copy);
    ASSERT_TRUE(writeHouseRuleKeys(IniFile(folder / "changed.HRL"), changed));
    ASSERT_TRUE(writeHouseRuleKeys(IniFile(folder / "copy.HRL"), copy));
    // Comparing written files checks every house-rule key copied, in one comparison.
    EXPECT_EQ(folder.read("copy.HRL"), folder.read("changed.HRL"));
    EXPECT_EQ(copy.selections.houseRulesFile, changed.selections.houseRulesFile);
    EXPECT_EQ(copy.options.decks, 1) << "the deck count is a game option";
    EXPECT_EQ(copy.selections.gameOptionsFile, "/data/Mine.OPT");
    EXPECT_EQ(copy.options.tableMin, 25);
    EXPECT_EQ(copy.selections.agent, 3);
}

} // namespace
} // namespace brelvan::settings
