// For random house rules, the exact value of the computed strategy agrees with a long
// simulation of rounds played by that strategy, within the simulation's error.

#include "core/analysis/analyser.h"
#include "core/analysis/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace brelvan::analysis {
namespace {

Rules randomRules(std::mt19937& random) {
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const int deckCounts[] = {1, 2, 4, 6, 8};
    Rules rules;
    rules.decks = deckCounts[pick(5)];
    rules.hitSoft17 = pick(2) == 1;
    rules.doubleOn = static_cast<DoublingRule>(1 + pick(3));
    rules.doubleAfterSplit = pick(2) == 1;
    rules.doubleSoft = pick(2) == 1;
    rules.maxHands = 2 + pick(4);
    rules.splitBy = pick(2) == 1 ? SplitRule::SameValue : SplitRule::SameRank;
    rules.resplitAces = pick(2) == 1;
    rules.drawToSplitAces = pick(2) == 1;
    rules.lateSurrender = pick(2) == 1;
    rules.peek = static_cast<PeekRule>(pick(3));
    rules.playerLosesTies = pick(4) == 0;
    rules.blackjackAutoWin = pick(4) == 0;
    return rules;
}

TEST(AnalysisAgainstSimulation, RandomRuleSetsAgreeWithinFourStandardErrors) {
    std::mt19937 random(20261213);
    for (int set = 0; set < 3; ++set) {
        const Rules rules = randomRules(random);
        const auto analysis = analyse(rules);
        ASSERT_TRUE(analysis);
        const SimulationResult simulated =
            simulate(rules, analysis->strategy, 1'500'000, 7919u + set);
        EXPECT_NEAR(simulated.meanPercent, analysis->evBasicPercent,
                    4.0 * simulated.standardErrorPercent)
            << "rule set " << set << ": " << rules.decks << " decks, H17 " << rules.hitSoft17
            << ", double on " << static_cast<int>(rules.doubleOn) << ", DAS "
            << rules.doubleAfterSplit << ", soft doubles " << rules.doubleSoft << ", hands "
            << rules.maxHands << ", resplit Aces " << rules.resplitAces << ", draw to Aces "
            << rules.drawToSplitAces << ", surrender " << rules.lateSurrender << ", peek "
            << static_cast<int>(rules.peek) << ", ties lose " << rules.playerLosesTies
            << ", blackjack wins " << rules.blackjackAutoWin;
    }
}

} // namespace
} // namespace brelvan::analysis
