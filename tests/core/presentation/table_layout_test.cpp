#include "core/presentation/table_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brelvan::layout {
namespace {

constexpr int LongestHand = 11;

Rect cardRect(Point at) {
    return {at.x, at.y, at.x + CardWidth, at.y + CardHeight};
}

Rect indexCorner(Point at) {
    return {at.x + CardIndexCorner.left, at.y + CardIndexCorner.top, at.x + CardIndexCorner.right,
            at.y + CardIndexCorner.bottom};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string text(Point at) {
    return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

// A hand dealt from its first card, as the engine deals it: each card from the last.
std::vector<Point> handFrom(Point first, int cards) {
    std::vector<Point> hand{first};
    while (static_cast<int>(hand.size()) < cards) {
        hand.push_back(nextPlayerCard(hand.back()));
    }
    return hand;
}

const Rect ActionPanelRect{ActionPanelOrigin.x, ActionPanelOrigin.y,
                           ActionPanelOrigin.x + ActionPanelWidth,
                           ActionPanelOrigin.y + ActionPanelHeight};
const Rect PlateRects[] = {
    {SuperSevensOrigin.x, SuperSevensOrigin.y, SuperSevensOrigin.x + SideBetPlateWidth,
     SuperSevensOrigin.y + SideBetPlateHeight},
    {OverUnderOrigin.x, OverUnderOrigin.y, OverUnderOrigin.x + SideBetPlateWidth,
     OverUnderOrigin.y + SideBetPlateHeight},
};

// Where a hand's first card lies: the first hand of the round, or split hand 2 to 5.
struct HandPlace {
    const char* name;
    Point first;
};

const HandPlace HandPlaces[] = {
    {"first hand", PlayerFirstCard},
    {"split hand 2", {splitHandX(2), SplitCardY}},
    {"split hand 3", {splitHandX(3), SplitCardY}},
    {"split hand 4", {splitHandX(4), SplitCardY}},
    {"split hand 5", {splitHandX(5), SplitCardY}},
};

class PlayerFanTest : public ::testing::TestWithParam<HandPlace> {};

TEST_P(PlayerFanTest, EveryCardLiesOnTheOpenFelt) {
    for (const Point at : handFrom(GetParam().first, LongestHand)) {
        const Rect card = cardRect(at);
        EXPECT_TRUE(card.left >= 0 && card.top >= 0 && card.right <= FeltWidth &&
                    card.bottom <= FeltHeight)
            << "off the felt at " << text(at);
        EXPECT_FALSE(overlaps(card, ActionPanelRect)) << "under the action panel at " << text(at);
        for (const Rect& plate : PlateRects) {
            EXPECT_FALSE(overlaps(card, plate)) << "under a side-bet plate at " << text(at);
        }
    }
}

TEST_P(PlayerFanTest, EveryCardKeepsItsIndexCornerInSight) {
    const std::vector<Point> hand = handFrom(GetParam().first, LongestHand);
    for (std::size_t card = 0; card < hand.size(); ++card) {
        for (std::size_t later = card + 1; later < hand.size(); ++later) {
            EXPECT_FALSE(overlaps(cardRect(hand[later]), indexCorner(hand[card])))
                << "card " << card + 1 << " at " << text(hand[card]) << " is covered by card "
                << later + 1 << " at " << text(hand[later]);
        }
    }
}

// A normal hand keeps the table's look: each card 12 right and 12 down from the last.
TEST_P(PlayerFanTest, TheFirstFiveCardsFanDownAndRight) {
    const std::vector<Point> hand = handFrom(GetParam().first, 5);
    for (std::size_t card = 1; card < hand.size(); ++card) {
        EXPECT_EQ(hand[card].x, hand[card - 1].x + PlayerCardStep) << "card " << card + 1;
        EXPECT_EQ(hand[card].y, hand[card - 1].y + PlayerCardStep) << "card " << card + 1;
    }
}

// A long hand never hides which card starts a split hand further right.
TEST_P(PlayerFanTest, NoCardCoversTheFirstCardOfAHandFurtherRight) {
    const std::vector<Point> hand = handFrom(GetParam().first, LongestHand);
    for (const HandPlace& other : HandPlaces) {
        if (other.first.x <= GetParam().first.x) {
            continue;
        }
        for (const Point at : hand) {
            EXPECT_FALSE(overlaps(cardRect(at), indexCorner(other.first)))
                << "the card at " << text(at) << " covers the first card of " << other.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayerFanTest, ::testing::ValuesIn(HandPlaces),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == ' ') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(PlayerFanTest, TheSecondCardOfTheRoundFollowsTheFirst) {
    const Point second = nextPlayerCard(PlayerFirstCard);
    EXPECT_EQ(second.x, PlayerSecondCard.x);
    EXPECT_EQ(second.y, PlayerSecondCard.y);
}

} // namespace
} // namespace brelvan::layout

namespace brelvan::layout {
namespace {

// The arrow over a split hand never covers the dealer's hole card.
TEST(HandArrowTest, StaysClearOfTheDealersCards) {
    struct Case {
        Point card;
        int top;
    };
    for (const Case& c : {Case{PlayerFirstCard, PlayerFirstCard.y - ArrowSize},
                          Case{{splitHandX(2), SplitCardY}, DealerHoleCard.y + CardHeight},
                          Case{{splitHandX(3), SplitCardY}, SplitCardY - ArrowSize},
                          Case{{splitHandX(5), SplitCardY}, SplitCardY - ArrowSize}}) {
        EXPECT_EQ(arrowTop(c.card.x, c.card.y), c.top) << c.card.x;
        EXPECT_LT(arrowTop(c.card.x, c.card.y), c.card.y + 4) << "it still points at the card";
    }
}

} // namespace
} // namespace brelvan::layout
