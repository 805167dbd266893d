#include "core/presentation/hand_totals.h"

#include <gtest/gtest.h>

namespace brelvan {
namespace {

Card card(int rank, bool faceUp = true) {
    Card result = makeCard(rank, 3);
    result.faceUp = faceUp;
    return result;
}

struct PlayerCase {
    std::vector<int> ranks;
    const char* text;
};

class PlayerTotalTest : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(PlayerTotalTest, Shows) {
    Hands hands;
    Hand& hand = hands.add();
    for (const int rank : GetParam().ranks) {
        hand.add(card(rank));
    }
    EXPECT_EQ(playerTotalText(hands, 1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayerTotalTest,
                         ::testing::Values(PlayerCase{{1, 8}, "9/19"}, PlayerCase{{1, 13}, "21"},
                                           PlayerCase{{1, 9, 5}, "15"}, PlayerCase{{10, 6}, "16"},
                                           PlayerCase{{1, 5, 5}, "21"}, PlayerCase{{1}, "1/11"}));

TEST(HandTotalsTest, NoCurrentHandShowsNothing) {
    Hands hands;
    hands.add().add(card(5));
    EXPECT_EQ(playerTotalText(hands, 0), "");
}

TEST(HandTotalsTest, TheHoleCardStaysHidden) {
    Hand dealer;
    dealer.add(card(13));
    EXPECT_EQ(dealerTotalText(dealer), "10");
    dealer.add(card(1, false));
    EXPECT_EQ(dealerTotalText(dealer), "10") << "only the up card while the ace is face down";
    dealer.item(2)->faceUp = true;
    EXPECT_EQ(dealerTotalText(dealer), "21");
}

TEST(HandTotalsTest, BeforeTheDealersFirstCardTheDealerSideIsEmpty) {
    Hands hands;
    hands.add().add(card(5));
    EXPECT_EQ(handTotalsText(hands, 1, Hand()), "Player: 5 vs Dealer: ");
}

} // namespace
} // namespace brelvan
