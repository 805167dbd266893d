#include "app/settings/exact_edge_label.h"

#include "core/analysis/analyser.h"
#include "core/analysis/settings_rules.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

settings::RulesAndOptions sixDeckGame() {
    settings::RulesAndOptions rules;
    rules.NumDecks = 6;
    rules.TableMin = 10;
    rules.NumSplits = 4;
    rules.DealerPeeks = settings::PeekRule::UnderAceOrTen;
    rules.DoubleDownAfterSplit = true;
    rules.DoubleDownSoft = true;
    rules.Insurance = true;
    return rules;
}

TEST(ExactEdgeLabel, ShowsTheAnalysersFigureOnceItIsWorkedOut) {
    ExactEdgeLabel label;
    QSignalSpy shown(&label, &ExactEdgeLabel::figureShown);
    const settings::RulesAndOptions rules = sixDeckGame();
    label.recompute(rules);
    EXPECT_EQ(label.text(), "Exact: working out...") << "the window does not wait for it";
    ASSERT_TRUE(shown.wait(20000));

    analysis::Rules analysed = analysis::rulesFromSettings(rules);
    analysis::roundPayoutsForBet(analysed, rules.TableMin);
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor({analysis::Analyse(analysed), {}, 6, 10}));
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
    settings::RulesAndOptions rules = sixDeckGame();
    rules.TableMin = 5;
    label.recompute(rules);
    ASSERT_TRUE(shown.wait(40000));
    EXPECT_FALSE(label.working());

    const analysis::Rules usual = analysis::rulesFromSettings(rules);
    analysis::Rules atBet = usual;
    analysis::roundPayoutsForBet(atBet, rules.TableMin);
    const auto paid = analysis::Analyse(atBet);
    const auto atThreeToTwo = analysis::Analyse(usual);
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
    settings::RulesAndOptions rules = sixDeckGame();
    label.recompute(rules);
    rules.HitSoft17 = true;
    label.recompute(rules);
    ASSERT_TRUE(shown.wait(20000));
    while (label.working()) {
        ASSERT_TRUE(shown.wait(20000));
    }
    analysis::Rules analysed = analysis::rulesFromSettings(rules);
    analysis::roundPayoutsForBet(analysed, rules.TableMin);
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor({analysis::Analyse(analysed), {}, 6, 10}));
}

TEST(ExactEdgeLabel, RulesTheAnalyserCannotTakeAreSaidSo) {
    ExactEdgeLabel label;
    settings::RulesAndOptions rules = sixDeckGame();
    rules.NumDecks = 0;
    label.recompute(rules);
    EXPECT_EQ(label.text(), "Exact: not available for these rules");
}

} // namespace
} // namespace brelvan::app
