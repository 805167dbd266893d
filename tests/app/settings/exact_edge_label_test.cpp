/*
 * Tests ExactEdgeLabel, which works out the house edge for the current rules without holding up
 * the window, shows the line once it is done and emits figureShown. The tests compute the same
 * figure themselves through rulesFor, roundPayoutsForBet and analyse. They then compare the label
 * with lineFor built from that figure. The long waits allow for the time the analysis takes.
 */
#include "app/settings/exact_edge_label.h"

#include "core/analysis/analyser.h"
#include "core/analysis/rules.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

// A six-deck game at a $10 minimum; each test changes one thing from here.
settings::Settings sixDeckGame() {
    settings::Settings rules;
    rules.options.decks = 6;
    rules.options.tableMin = 10;
    rules.houseRules.maxSplits = 4;
    rules.houseRules.dealerPeeks = PeekRule::UnderAceOrTen;
    rules.houseRules.doubleAfterSplit = true;
    rules.houseRules.doubleSoft = true;
    rules.houseRules.insurance = true;
    return rules;
}

TEST(ExactEdgeLabel, ShowsTheAnalysersFigureOnceItIsWorkedOut) {
    ExactEdgeLabel label;
    QSignalSpy shown(&label, &ExactEdgeLabel::figureShown);
    const settings::Settings rules = sixDeckGame();
    label.recompute(rules);
    // recompute returns at once with a placeholder, and the spy waits up to 20 seconds for the
    // figure.
    EXPECT_EQ(label.text(), "Exact: working out...") << "the window does not wait for it";
    ASSERT_TRUE(shown.wait(20000));

    analysis::Rules analysed = analysis::rulesFor(rules.houseRules, rules.options.decks);
    analysis::roundPayoutsForBet(analysed, rules.options.tableMin);
    // lineFor takes the figure at the bet, the figure at 3:2, the decks and the bet. The second is
    // empty here because $10 pays $15, exactly 3 to 2.
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor({analysis::analyse(analysed), {}, 6, 10}));
    EXPECT_TRUE(
        label.text().endsWith("with basic strategy (6 Decks) at a $10 bet, blackjack paid $15"))
        << label.text().toStdString();
    EXPECT_TRUE(label.toolTip().contains("$10"));
}

// A $5 bet wins $8 on a blackjack, more than 3 to 2: the line says so, and gives the figure at
// 3 to 2 beside it, which is where the estimate above it comes from.
TEST(ExactEdgeLabel, ABetNotPaidThreeToTwoSaysWhatItPaysAndTheFigureAtThreeToTwo) {
    ExactEdgeLabel label;
    QSignalSpy shown(&label, &ExactEdgeLabel::figureShown);
    settings::Settings rules = sixDeckGame();
    rules.options.tableMin = 5;
    label.recompute(rules);
    ASSERT_TRUE(shown.wait(40000));
    EXPECT_FALSE(label.working());

    // `usual` keeps the 3:2 payout, while `atBet` is rounded for a $5 bet, which pays $8 rather
    // than $7.50. That is why its figure comes out higher.
    const analysis::Rules usual = analysis::rulesFor(rules.houseRules, rules.options.decks);
    analysis::Rules atBet = usual;
    analysis::roundPayoutsForBet(atBet, rules.options.tableMin);
    const auto paid = analysis::analyse(atBet);
    const auto atThreeToTwo = analysis::analyse(usual);
    ASSERT_TRUE(paid && atThreeToTwo);
    EXPECT_GT(paid->evBasicPercent, atThreeToTwo->evBasicPercent);
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor({paid, atThreeToTwo, 6, 5}));
    EXPECT_TRUE(label.text().contains("at a $5 bet, blackjack paid $8; "))
        << label.text().toStdString();
    EXPECT_TRUE(
        label.text().endsWith(QString::number(atThreeToTwo->evBasicPercent, 'f', 2) + "% at 3:2"));
}

TEST(ExactEdgeLabel, ARuleChangedMidWayShowsOnlyTheLastRulesFigure) {
    ExactEdgeLabel label;
    QSignalSpy shown(&label, &ExactEdgeLabel::figureShown);
    settings::Settings rules = sixDeckGame();
    // Two recomputes in a row mean the first figure may still arrive. The loop therefore waits
    // until working() is false and then expects only the figure for the second rules.
    label.recompute(rules);
    rules.houseRules.dealerHitsSoft17 = true;
    label.recompute(rules);
    ASSERT_TRUE(shown.wait(20000));
    while (label.working()) {
        ASSERT_TRUE(shown.wait(20000));
    }
    analysis::Rules analysed = analysis::rulesFor(rules.houseRules, rules.options.decks);
    analysis::roundPayoutsForBet(analysed, rules.options.tableMin);
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor({analysis::analyse(analysed), {}, 6, 10}));
}

TEST(ExactEdgeLabel, RulesTheAnalyserCannotTakeAreSaidSo) {
    ExactEdgeLabel label;
    settings::Settings rules = sixDeckGame();
    // Zero decks gives rules that analyse cannot take, and the label says so at once without
    // waiting.
    rules.options.decks = 0;
    label.recompute(rules);
    EXPECT_EQ(label.text(), "Exact: not available for these rules");
}

} // namespace
} // namespace brelvan::app
