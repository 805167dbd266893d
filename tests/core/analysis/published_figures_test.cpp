// The analyser against published exact analyses.
//
// Source: Michael Shackleford, "Blackjack Appendix 9" (wizardofodds.com, updated October
// 2019), one page per rule set. Its conventions, which these cases match: the dealer checks
// for blackjack under an Ace and a ten; the player may resplit to four hands except Aces, and
// gets one card to each split Ace; every hand is played at its best for its exact cards; a
// split hand is valued with the shoe short of the pair cards dealt so far but not of the other
// cards drawn to the other hands; the values of single hands are conditional on no dealer
// blackjack. The game figures are given to six places of a unit, 0.0001 percentage points.

#include "core/analysis/analyser.h"
#include "core/analysis/player_values.h"

#include <gtest/gtest.h>

namespace brelvan::analysis {
namespace {

Rules appendixNine(int decks, bool hitSoft17, bool doubleAfterSplit) {
    Rules rules;
    rules.decks = decks;
    rules.hitSoft17 = hitSoft17;
    rules.doubleAfterSplit = doubleAfterSplit;
    rules.maxHands = 4;
    rules.resplitAces = false;
    rules.drawToSplitAces = false;
    rules.lateSurrender = false;
    rules.peek = PeekRule::UnderAceOrTen;
    return rules;
}

struct GameFigure {
    int decks;
    bool hitSoft17;
    bool doubleAfterSplit;
    double percent; // the page's "Expected return of game", in percent
};

class PublishedGame : public testing::TestWithParam<GameFigure> {};

TEST_P(PublishedGame, CompositionDependentValueWithinOneThousandthOfAPoint) {
    const GameFigure& figure = GetParam();
    const auto analysis =
        analyse(appendixNine(figure.decks, figure.hitSoft17, figure.doubleAfterSplit));
    ASSERT_TRUE(analysis);
    EXPECT_NEAR(analysis->evCompositionPercent, figure.percent, 0.001);
}

INSTANTIATE_TEST_SUITE_P(AppendixNine, PublishedGame,
                         testing::Values(GameFigure{1, false, true, 0.1839},  // 1ds17r4
                                         GameFigure{1, false, false, 0.0423}, // 1ds17r4
                                         GameFigure{1, true, true, -0.0072},  // 1dh17r4
                                         GameFigure{1, true, false, -0.1513}, // 1dh17r4
                                         GameFigure{2, true, true, -0.3797},  // 2dh17r4
                                         GameFigure{2, true, false, -0.5252}, // 2dh17r4
                                         GameFigure{5, true, true, -0.5918},  // 5dh17r4
                                         GameFigure{5, true, false, -0.7366}  // 5dh17r4
                                         ));

// Single hands against a dealer Ace, given no dealer blackjack: stand, hit (then the best
// play), double.
struct HandFigure {
    int decks;
    bool hitSoft17;
    int first;
    int second;
    double stand;
    double hit;
    double doubled;
};

class PublishedHand : public testing::TestWithParam<HandFigure> {};

TEST_P(PublishedHand, ValuesAgreeToSixPlaces) {
    const HandFigure& figure = GetParam();
    const Rules rules = appendixNine(figure.decks, figure.hitSoft17, true);
    Counts shoe = fullShoe(figure.decks);
    --shoe[AceIndex];
    DealerOddsTable dealer(shoe, AceIndex, rules.hitSoft17);
    PlayerValues values(rules, dealer, shoe, Counts{}, nullptr);
    const Hand hand = handOf(figure.first, figure.second);
    const double noBlackjack = 1.0 - values.blackjackChance(hand.cards);
    EXPECT_NEAR(values.stand(hand) / noBlackjack, figure.stand, 0.6e-6);
    EXPECT_NEAR(values.hit(hand) / noBlackjack, figure.hit, 0.6e-6);
    EXPECT_NEAR(values.doubleDown(hand) / noBlackjack, figure.doubled, 0.6e-6);
}

// Card indices: 0 the Ace, 1 the two, ... 9 a ten.
INSTANTIATE_TEST_SUITE_P(
    AppendixNine, PublishedHand,
    testing::Values(HandFigure{1, false, 1, 0, -0.661732, -0.067808, -0.593281}, // 1ds17r4 2,A
                    HandFigure{1, false, 2, 1, -0.659375, -0.291565, -1.318751}, // 3,2
                    HandFigure{1, false, 5, 4, -0.634013, 0.172946, 0.240259},   // 6,5
                    HandFigure{1, false, 6, 0, -0.101015, -0.108386, -0.357778}, // 7,A
                    HandFigure{1, true, 5, 4, -0.575374, 0.143003, 0.234296},    // 1dh17r4 6,5
                    HandFigure{2, true, 5, 3, -0.587412, 0.038312, -0.003909},   // 2dh17r4 6,4
                    HandFigure{2, true, 4, 3, -0.589636, -0.124218, -0.438228},  // 5,4
                    HandFigure{5, true, 6, 2, -0.593574, 0.034084, -0.026078}    // 5dh17r4 7,3
                    ));

} // namespace
} // namespace brelvan::analysis
