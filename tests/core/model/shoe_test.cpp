#include "core/model/shoe.h"

#include "fault_recorder.h"
#include "stacked_random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace brelvan {
namespace {

// Records what the shoe tells as it is built.
class RecordingShoeView : public ShoeView {
public:
    void shuffled() override { ++shuffles; }
    void setShufflePointMarker(double fraction) override { marker = fraction; }
    void DrawPercentBar(int percent) override { percents.push_back(percent); }

    int shuffles = 0;
    double marker = -1;
    std::vector<int> percents;
};

class TableCardsList : public TableCards {
public:
    std::vector<std::string> cardsOnTable() const override { return keys; }
    std::vector<std::string> keys;
};

class DeckTest : public ::testing::Test {
protected:
    DeckTest() { deck.setPictureBox(&view); }

    std::string dealName(Face face = Face::Up) {
        const auto card = deck.Deal(face);
        return card ? card->Name + " " + SuitName(card->Suit) : "nothing";
    }

    test::StackedRandom random;
    RecordingShoeView view;
    Shoe deck{ShoeRules{"1/3 Cards Remaining"}, random};
};

TEST_F(DeckTest, ASingleDeckHoldsEachCardOnce) {
    deck.Init(1);
    EXPECT_EQ(deck.TotalCards(), 52);
    std::set<std::string> keys;
    std::set<int> absolutes;
    for (const Card& card : deck) {
        keys.insert(card.AbsoluteIndex);
        absolutes.insert(card.Absolute);
        EXPECT_EQ(card.Absolute, (card.Suit - 1) * 13 + card.FaceValue);
        EXPECT_EQ(card.Value, std::min<int>(card.FaceValue, 10));
    }
    EXPECT_EQ(keys.size(), 52u);
    EXPECT_TRUE(keys.count("1C") && keys.count("52C"));
    EXPECT_EQ(absolutes.size(), 52u);
}

TEST_F(DeckTest, SixDecksHoldSixAcesOfEachSuit) {
    deck.Init(6);
    EXPECT_EQ(deck.Count(), 312);
    std::map<int, int> acesByAbsolute;
    for (const Card& card : deck) {
        if (card.Name == "Ace") {
            ++acesByAbsolute[card.Absolute];
        }
    }
    EXPECT_EQ(acesByAbsolute, (std::map<int, int>{{1, 6}, {14, 6}, {27, 6}, {40, 6}}));
}

TEST_F(DeckTest, ADeckCountOutsideOneToEightIsKeptInRange) {
    deck.Init(0);
    EXPECT_EQ(deck.NumDecks(), 1);
    deck.Init(12);
    EXPECT_EQ(deck.NumDecks(), 8);
}

struct ShufflePointCase {
    int decks;
    const char* text;
    int point;
    double marker;
};

class ShufflePointTest : public DeckTest, public ::testing::WithParamInterface<ShufflePointCase> {};

TEST_P(ShufflePointTest, FollowsTheOption) {
    deck.setRules({GetParam().text});
    deck.Init(GetParam().decks);
    EXPECT_EQ(deck.ShufflePoint(), GetParam().point);
    EXPECT_DOUBLE_EQ(view.marker, GetParam().marker);
}

INSTANTIATE_TEST_SUITE_P(Options, ShufflePointTest,
                         ::testing::Values(ShufflePointCase{6, "1/8 Cards Remaining", 39, 1.0 / 8},
                                           ShufflePointCase{1, "1/8 Cards Remaining", 6, 1.0 / 8},
                                           ShufflePointCase{1, "1/3 Cards Remaining", 17, 1.0 / 3},
                                           ShufflePointCase{1, "1/6 Cards Remaining", 9, 1.0 / 6},
                                           ShufflePointCase{4, "1/3 Cards Remaining", 69, 1.0 / 3},
                                           ShufflePointCase{2, "1/2 Cards Remaining", 52, 0.5},
                                           ShufflePointCase{8, "1/4 Cards Remaining", 104, 0.25},
                                           ShufflePointCase{1, "After Every Round", -1, 1.0},
                                           ShufflePointCase{6, "0 Cards Remaining", 0, 0.0},
                                           ShufflePointCase{6, "Whenever", 0, -1}));

TEST_F(DeckTest, ASeededShoeAlwaysComesOutTheSame) {
    StandardRandom seeded(2026);
    Shoe golden(ShoeRules{"1/3 Cards Remaining"}, seeded);
    golden.Init(1);
    std::vector<std::string> top;
    for (int i = 1; i <= 6; ++i) {
        top.push_back(golden.Item(i)->AbsoluteIndex);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"5C", "30C", "10C", "52C", "11C", "7C"}));
}

TEST_F(DeckTest, AStackedShoeDealsTheNamedCardsFirst) {
    random.stackShoe(2, {"AS", "KH", "7", "AS"});
    deck.Init(2);
    EXPECT_EQ(dealName(), "Ace of Spades");
    EXPECT_EQ(dealName(), "King of Hearts");
    EXPECT_EQ(dealName(), "7 of Clubs");
    EXPECT_EQ(dealName(), "Ace of Spades");
}

TEST_F(DeckTest, DealHandsOutTheCardLyingAsAsked) {
    random.stackShoe(1, {"QD", "3S"});
    deck.Init(1);
    view.percents.clear();
    const auto queen = deck.Deal(Face::Up);
    ASSERT_TRUE(queen);
    EXPECT_EQ(queen->Absolute, 25);
    EXPECT_TRUE(queen->FACEUP);
    const auto three = deck.Deal(Face::Down);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->Absolute, 42);
    EXPECT_FALSE(three->FACEUP);
    EXPECT_EQ(deck.PercentDelt(), 96);
    EXPECT_TRUE(view.percents.empty()) << "the taker shows the card and the deck bar";
}

TEST_F(DeckTest, ANewShoeIsAnnouncedOnce) {
    deck.Init(1);
    EXPECT_EQ(view.shuffles, 1);
}

TEST_F(DeckTest, AnEmptyShoeIsRebuiltWithoutTheCardsOnTheTable) {
    deck.setRules({"0 Cards Remaining"});
    TableCardsList table;
    deck.setTableCards(&table);
    deck.Init(1);
    for (int i = 0; i < 52; ++i) {
        const auto card = deck.Deal(Face::Up);
        if (i >= 49) {
            table.keys.push_back(card->AbsoluteIndex);
        }
    }
    EXPECT_EQ(deck.Count(), 0);
    EXPECT_EQ(deck.PercentDelt(), 0);
    ASSERT_TRUE(deck.Deal(Face::Up));
    EXPECT_EQ(deck.Count(), 52 - 3 - 1);
    for (const Card& card : deck) {
        EXPECT_EQ(std::count(table.keys.begin(), table.keys.end(), card.AbsoluteIndex), 0);
    }
}

TEST_F(DeckTest, APendingReshuffleBuildsAFreshShoe) {
    deck.Init(1);
    for (int i = 0; i < 30; ++i) {
        deck.Deal(Face::Up);
    }
    deck.ReshufflePending = true;
    deck.Deal(Face::Up);
    EXPECT_FALSE(deck.ReshufflePending);
    EXPECT_EQ(deck.Count(), 51);
    EXPECT_EQ(view.shuffles, 2);
}

TEST_F(DeckTest, TheCutCardShowsAtTheShufflePoint) {
    deck.setRules({"1/8 Cards Remaining"});
    deck.Init(6);
    while (deck.CardsRemaining() > 40) {
        deck.Deal(Face::Up);
    }
    EXPECT_FALSE(deck.cutCardReached());
    deck.Deal(Face::Up);
    EXPECT_TRUE(deck.cutCardReached()) << "39 left";
}

TEST_F(DeckTest, EveryRoundNeverShowsTheCutCard) {
    deck.setRules({"After Every Round"});
    deck.Init(1);
    for (int i = 0; i < 52; ++i) {
        deck.Deal(Face::Up);
        EXPECT_FALSE(deck.cutCardReached());
    }
}

TEST_F(DeckTest, PercentStillToBeDealt) {
    deck.Init(1);
    EXPECT_EQ(deck.PercentDelt(), 100);
    deck.Deal(Face::Up);
    EXPECT_EQ(deck.PercentDelt(), 98);
    while (deck.CardsRemaining() > 26) {
        deck.Deal(Face::Up);
    }
    EXPECT_EQ(deck.PercentDelt(), 50);
}

TEST_F(DeckTest, DealSpecificTakesTheFirstCardOfThatRankOrElseTheTopCard) {
    random.stackShoe(1, {"2H", "KC", "KD", "KH", "KS"});
    deck.Init(1);
    ASSERT_EQ(deck.DealSpecific("King", Face::Up)->Suit, 1);
    for (int i = 0; i < 3; ++i) {
        deck.DealSpecific("King", Face::Up);
    }
    EXPECT_EQ(deck.DealSpecific("King", Face::Up)->Name, "2") << "no King left";
    // "1" names no card; the rest of this stacked shoe lies in build order, Ace of Clubs first.
    EXPECT_EQ(deck.DealSpecific("1", Face::Up)->Name, "Ace");
}

TEST_F(DeckTest, AMissingItemIsReported) {
    test::FaultRecorder faults;
    deck.Init(1);
    EXPECT_EQ(deck.Item("53C"), nullptr);
    EXPECT_EQ(deck.Item(53), nullptr);
    EXPECT_EQ(faults.tags(), (std::vector<std::string>{"Shoe.Item", "Shoe.Item"}));
    EXPECT_NE(deck.Item("52C"), nullptr);
}

} // namespace
} // namespace brelvan
