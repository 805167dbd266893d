/*
 * Checks the two-letter text each StrategyCode is stored as, the play it asks for first, and the
 * play used when that one is not allowed. It also checks building a code back from its plays, and
 * the order in which a click steps through the eight codes.
 */
#include "core/rules/strategy_code.h"

#include <gtest/gtest.h>

#include <string>

namespace brelvan {
namespace {

struct CodeCase {
    const char* stored;
    StrategyCode code;
    Play first;
    Play fallback;
};

const CodeCase Cases[] = {
    {"S", StrategyCode::Stand, Play::Stand, Play::Stand},
    {"H", StrategyCode::Hit, Play::Hit, Play::Hit},
    {"Ds", StrategyCode::DoubleElseStand, Play::DoubleDown, Play::Stand},
    {"Dh", StrategyCode::DoubleElseHit, Play::DoubleDown, Play::Hit},
    {"Ph", StrategyCode::SplitElseHit, Play::Split, Play::Hit},
    {"Ps", StrategyCode::SplitElseStand, Play::Split, Play::Stand},
    {"Rh", StrategyCode::SurrenderElseHit, Play::Surrender, Play::Hit},
    {"Rs", StrategyCode::SurrenderElseStand, Play::Surrender, Play::Stand},
};

TEST(StrategyCode, StoredTextAndPlays) {
    for (const CodeCase& c : Cases) {
        EXPECT_EQ(storedCode(c.code), c.stored);
        EXPECT_EQ(strategyCodeNamed(c.stored), c.code) << c.stored;
        EXPECT_EQ(firstPlay(c.code), c.first) << c.stored;
        EXPECT_EQ(fallbackPlay(c.code), c.fallback) << c.stored;
        // A code's fallback says which of hit and stand it prefers; plain S and H fall back to
        // themselves, so S gives false and H true.
        const bool hitBeatsStand = c.fallback == Play::Hit;
        EXPECT_EQ(strategyCodeFor(c.first, hitBeatsStand), c.code) << c.stored;
    }
}

TEST(StrategyCode, OnlyTheExactTextNamesACode) {
    // Matching is case-sensitive with no trimming, and a lone D, P or R without its fallback
    // letter names nothing.
    for (const char* text : {"", "s", "dh", "DH", "D", "P", "R", "Dh ", "X"}) {
        EXPECT_EQ(strategyCodeNamed(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(StrategyCode, PlainHitAndStandIgnoreTheOtherPlay) {
    EXPECT_EQ(strategyCodeFor(Play::Hit, false), StrategyCode::Hit);
    EXPECT_EQ(strategyCodeFor(Play::Stand, true), StrategyCode::Stand);
}

TEST(ClickCycle, ForwardOrderAndBack) {
    // S repeats at the end so that the pair Rs and S tests the wrap; each step is also checked
    // backwards.
    const char* order[] = {"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs", "S"};
    for (int i = 0; i < 8; ++i) {
        const StrategyCode code = *strategyCodeNamed(order[i]);
        const StrategyCode next = *strategyCodeNamed(order[i + 1]);
        EXPECT_EQ(nextStrategyCode(code, true), next) << order[i];
        EXPECT_EQ(nextStrategyCode(next, false), code) << order[i + 1];
    }
}

TEST(ClickCycle, EightClicksComeBack) {
    StrategyCode code = StrategyCode::DoubleElseHit;
    for (int i = 0; i < 8; ++i) {
        code = nextStrategyCode(code, true);
    }
    EXPECT_EQ(code, StrategyCode::DoubleElseHit);
}

} // namespace
} // namespace brelvan
