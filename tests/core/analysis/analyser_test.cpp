#include "core/analysis/analyser.h"
#include "core/rules/strategy_tables.h"

#include <gtest/gtest.h>

namespace brelvan::analysis {
namespace {

TEST(Analyse, StopsWhenAsked) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(analyse(Rules{}, source.get_token()));
}

// The composition-dependent value can only gain on the total-dependent strategy.
TEST(Analyse, PlayingEachHandForItsCardsIsNeverWorseThanTheTable) {
    Rules rules;
    rules.decks = 2;
    const auto analysis = analyse(rules);
    ASSERT_TRUE(analysis);
    EXPECT_GE(analysis->evCompositionPercent, analysis->evBasicPercent);
    EXPECT_LT(analysis->evCompositionPercent - analysis->evBasicPercent, 0.1);
}

// Rules that plainly help or hurt move the figure the right way, by amounts in the range the
// literature gives.
TEST(Analyse, RuleChangesMoveTheFigureTheRightWay) {
    Rules base;
    base.decks = 6;
    const double baseline = analyse(base)->evBasicPercent;

    Rules tiesLose = base;
    tiesLose.playerLosesTies = true;
    EXPECT_LT(analyse(tiesLose)->evBasicPercent, baseline - 5.0);

    Rules sixToFive = base;
    sixToFive.blackjackPays = 1.2;
    EXPECT_NEAR(analyse(sixToFive)->evBasicPercent, baseline - 1.36, 0.05);

    Rules hitSoft17 = base;
    hitSoft17.hitSoft17 = true;
    EXPECT_NEAR(analyse(hitSoft17)->evBasicPercent, baseline - 0.22, 0.04);
}

// Under an up card the dealer does not check, a blackjack found late takes only the first bet,
// which is worth exactly what checking is; but a surrender there keeps half the bet even
// against a blackjack, an early surrender.
TEST(Analyse, ALateBlackjackTakesOnlyTheFirstBetAndSurrenderIsEarly) {
    Rules checked;
    checked.decks = 1;
    checked.peek = PeekRule::UnderAceOrTen;
    for (PeekRule peek : {PeekRule::UnderAce, PeekRule::Never}) {
        Rules unchecked = checked;
        unchecked.peek = peek;
        const auto withCheck = analyse(checked);
        const auto without = analyse(unchecked);
        EXPECT_NEAR(without->evBasicPercent, withCheck->evBasicPercent, 1e-9);
        EXPECT_NEAR(without->evCompositionPercent, withCheck->evCompositionPercent, 1e-9);

        checked.lateSurrender = unchecked.lateSurrender = true;
        EXPECT_GT(analyse(unchecked)->evBasicPercent, analyse(checked)->evBasicPercent + 0.05);
        checked.lateSurrender = false;
    }
}

TEST(Analyse, SaysWhereTheTableDiffersFromTheUsualGame) {
    Rules rules;
    rules.decks = 1;
    rules.resplitAces = true;
    rules.drawToSplitAces = false;
    rules.peek = PeekRule::UnderAce;
    rules.sixCardWin = true;
    const auto analysis = analyse(rules, {}, 20'000);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->notes.size(), 3u);
    ASSERT_TRUE(analysis->leftOut);
    EXPECT_GT(analysis->leftOut->effectPercent, 0.0);

    rules = Rules{};
    rules.decks = 1;
    rules.blackjackPays = 1.6;
    rules.surrenderLoses = 0.6;
    const auto rounded = analyse(rules);
    ASSERT_EQ(rounded->notes.size(), 1u);
    EXPECT_EQ(rounded->notes[0],
              "Settled in whole units: a blackjack wins 1.6 and a surrender loses 0.6 of the bet.");
}

} // namespace
} // namespace brelvan::analysis
