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
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor(analysis::Analyse(analysed), 6));
    EXPECT_TRUE(label.text().endsWith("with basic strategy (6 Decks)"));
    EXPECT_TRUE(label.toolTip().contains("$10"));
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
    EXPECT_EQ(label.text(), ExactEdgeLabel::lineFor(analysis::Analyse(analysed), 6));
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
