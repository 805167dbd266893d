/*
 * Checks the shoe: how it builds one to eight decks and where the shuffle point and cut card fall
 * for each option. It also checks how a stacked or seeded random source fixes the order, how
 * dealing sets faces and the percent left, and how an emptied or flagged shoe is rebuilt. A fake
 * view records what the shoe reports, a fake table lists cards that must not come back, and
 * StackedRandom lets a test name the cards dealt first.
 */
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
    // Counts each shuffle announcement, so a test can tell how many times a shoe was built.
    void shuffled() override { ++shuffles; }
    void setShufflePointMarker(double fraction) override { marker = fraction; }
    void drawPercentBar(int percent) override { percents.push_back(percent); }

    int shuffles = 0;
    // Starts at -1, the value the Whenever row still expects after init.
    double marker = -1;
    std::vector<int> percents;
};

class TableCardsList : public TableCards {
public:
    // Returns the keys the test has pushed, standing for the cards still lying on the table.
    std::vector<std::string> cardsOnTable() const override { return keys; }
    std::vector<std::string> keys;
};

class DeckTest : public ::testing::Test {
protected:
    // The view is attached before any init, so the first shuffle and the marker are recorded.
    DeckTest() { deck.setPictureBox(&view); }

    std::string dealName(Face face = Face::Up) {
        const auto card = deck.deal(face);
        // Reads "nothing" when deal returns no card, so a test can compare names without a null
        // check.
        return card ? card->name + " " + suitName(card->suit) : "nothing";
    }

    // Declared before deck because members are built in declaration order, so random already
    // exists when the shoe is constructed with it.
    test::StackedRandom random;
    RecordingShoeView view;
    // Every test starts from the 1/3 option unless it sets its own rules before init.
    Shoe deck{ShoeRules{"1/3 Cards Remaining"}, random};
};

TEST_F(DeckTest, ASingleDeckHoldsEachCardOnce) {
    deck.init(1);
    EXPECT_EQ(deck.totalCards(), 52);
    std::set<std::string> keys;
    std::set<int> absolutes;
    for (const Card& card : deck) {
        keys.insert(card.absoluteIndex);
        absolutes.insert(card.absolute);
        // absolute numbers the cards 1 to 52 by suit and then face, so the first suit's Ace is 1
        // and the fourth suit's King is 52; value caps picture cards at 10.
        EXPECT_EQ(card.absolute, (card.suit - 1) * 13 + card.faceValue);
        EXPECT_EQ(card.value, std::min<int>(card.faceValue, 10));
    }
    EXPECT_EQ(keys.size(), 52u);
    // 52 distinct keys and 52 distinct absolutes mean that no card appears twice.
    EXPECT_TRUE(keys.count("1C") && keys.count("52C"));
    EXPECT_EQ(absolutes.size(), 52u);
}

TEST_F(DeckTest, SixDecksHoldSixAcesOfEachSuit) {
    deck.init(6);
    EXPECT_EQ(deck.count(), 312);
    std::map<int, int> acesByAbsolute;
    for (const Card& card : deck) {
        if (card.name == "Ace") {
            ++acesByAbsolute[card.absolute];
        }
    }
    // With faceValue 1, the Aces sit at 1, 14, 27 and 40, one per suit, and each appears six
    // times.
    EXPECT_EQ(acesByAbsolute, (std::map<int, int>{{1, 6}, {14, 6}, {27, 6}, {40, 6}}));
}

TEST_F(DeckTest, ADeckCountOutsideOneToEightIsKeptInRange) {
    // A count of 0 rises to 1, and 12 falls to 8.
    deck.init(0);
    EXPECT_EQ(deck.numDecks(), 1);
    deck.init(12);
    EXPECT_EQ(deck.numDecks(), 8);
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
    deck.init(GetParam().decks);
    EXPECT_EQ(deck.shufflePoint(), GetParam().point);
    EXPECT_DOUBLE_EQ(view.marker, GetParam().marker);
}

// The point is the shoe's cards times the fraction, rounded to the nearest: 312 / 8 = 39, 52 / 6 =
// 8.67 gives 9, 208 / 3 = 69.33 gives 69, and 52 / 8 = 6.5 goes down to 6. After Every Round gives
// -1 with the marker at the end, and Whenever leaves the marker at -1.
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
    // A fixed seed on the standard random source must always give the same first six cards, so any
    // change to shuffling shows here.
    StandardRandom seeded(2026);
    Shoe golden(ShoeRules{"1/3 Cards Remaining"}, seeded);
    golden.init(1);
    std::vector<std::string> top;
    for (int i = 1; i <= 6; ++i) {
        top.push_back(golden.item(i)->absoluteIndex);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"5C", "30C", "10C", "52C", "11C", "7C"}));
}

TEST_F(DeckTest, AStackedShoeDealsTheNamedCardsFirst) {
    // The named cards lie on top in order. A bare rank such as 7 comes out as Clubs, and with two
    // decks the Ace of Spades can be named twice.
    random.stackShoe(2, {"AS", "KH", "7", "AS"});
    deck.init(2);
    EXPECT_EQ(dealName(), "Ace of Spades");
    EXPECT_EQ(dealName(), "King of Hearts");
    EXPECT_EQ(dealName(), "7 of Clubs");
    EXPECT_EQ(dealName(), "Ace of Spades");
}

TEST_F(DeckTest, DealHandsOutTheCardLyingAsAsked) {
    random.stackShoe(1, {"QD", "3S"});
    deck.init(1);
    view.percents.clear();
    const auto queen = deck.deal(Face::Up);
    ASSERT_TRUE(queen);
    // The Queen of the second suit is (2 - 1) * 13 + 12 = 25, and the three of the fourth suit is
    // 39 + 3 = 42.
    EXPECT_EQ(queen->absolute, 25);
    EXPECT_TRUE(queen->faceUp);
    const auto three = deck.deal(Face::Down);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->absolute, 42);
    EXPECT_FALSE(three->faceUp);
    // 50 of 52 cards left is 96.15 percent, which reads as 96.
    EXPECT_EQ(deck.percentDelt(), 96);
    EXPECT_TRUE(view.percents.empty()) << "the taker shows the card and the deck bar";
}

TEST_F(DeckTest, ANewShoeIsAnnouncedOnce) {
    deck.init(1);
    // init by itself announces exactly one shuffle.
    EXPECT_EQ(view.shuffles, 1);
}

TEST_F(DeckTest, AnEmptyShoeIsRebuiltWithoutTheCardsOnTheTable) {
    deck.setRules({"0 Cards Remaining"});
    TableCardsList table;
    deck.setTableCards(&table);
    deck.init(1);
    for (int i = 0; i < 52; ++i) {
        const auto card = deck.deal(Face::Up);
        // The last three cards dealt stay on the table.
        if (i >= 49) {
            table.keys.push_back(card->absoluteIndex);
        }
    }
    // The 0 option lets the shoe run dry, and an empty shoe reads 0 percent.
    EXPECT_EQ(deck.count(), 0);
    EXPECT_EQ(deck.percentDelt(), 0);
    ASSERT_TRUE(deck.deal(Face::Up));
    // The rebuild leaves out the 3 table cards and then deals one card, leaving 52 - 3 - 1 = 48.
    EXPECT_EQ(deck.count(), 52 - 3 - 1);
    for (const Card& card : deck) {
        EXPECT_EQ(std::count(table.keys.begin(), table.keys.end(), card.absoluteIndex), 0);
    }
}

TEST_F(DeckTest, APendingReshuffleBuildsAFreshShoe) {
    deck.init(1);
    for (int i = 0; i < 30; ++i) {
        deck.deal(Face::Up);
    }
    // The flag is set directly, so the next deal, not the shuffle point, triggers the rebuild.
    deck.reshufflePending = true;
    deck.deal(Face::Up);
    EXPECT_FALSE(deck.reshufflePending);
    // A fresh 52 less the card just dealt leaves 51, and the cleared flag means the rebuild
    // happens only once.
    EXPECT_EQ(deck.count(), 51);
    EXPECT_EQ(view.shuffles, 2);
}

TEST_F(DeckTest, TheCutCardShowsAtTheShufflePoint) {
    deck.setRules({"1/8 Cards Remaining"});
    deck.init(6);
    // The shuffle point for six decks at 1/8 is 39, so stopping with 40 left is one card short of
    // it.
    while (deck.cardsRemaining() > 40) {
        deck.deal(Face::Up);
    }
    EXPECT_FALSE(deck.cutCardReached());
    deck.deal(Face::Up);
    EXPECT_TRUE(deck.cutCardReached()) << "39 left";
}

TEST_F(DeckTest, EveryRoundNeverShowsTheCutCard) {
    deck.setRules({"After Every Round"});
    deck.init(1);
    for (int i = 0; i < 52; ++i) {
        deck.deal(Face::Up);
        // After Every Round puts the shuffle point at -1, which no count of cards left can reach.
        EXPECT_FALSE(deck.cutCardReached());
    }
}

TEST_F(DeckTest, PercentStillToBeDealt) {
    deck.init(1);
    EXPECT_EQ(deck.percentDelt(), 100);
    deck.deal(Face::Up);
    // 51 of 52 left is 98.08 percent, which reads as 98; 26 left is exactly 50.
    EXPECT_EQ(deck.percentDelt(), 98);
    while (deck.cardsRemaining() > 26) {
        deck.deal(Face::Up);
    }
    EXPECT_EQ(deck.percentDelt(), 50);
}

TEST_F(DeckTest, DealSpecificTakesTheFirstCardOfThatRankOrElseTheTopCard) {
    random.stackShoe(1, {"2H", "KC", "KD", "KH", "KS"});
    deck.init(1);
    // The Clubs King is found below the 2 of Hearts on top, so dealSpecific searches the shoe
    // instead of taking the top card.
    ASSERT_EQ(deck.dealSpecific("King", Face::Up)->suit, 1);
    // Three more requests take the other three Kings.
    for (int i = 0; i < 3; ++i) {
        deck.dealSpecific("King", Face::Up);
    }
    EXPECT_EQ(deck.dealSpecific("King", Face::Up)->name, "2") << "no King left";
    // "1" names no card; the rest of this stacked shoe lies in build order, Ace of Clubs first.
    EXPECT_EQ(deck.dealSpecific("1", Face::Up)->name, "Ace");
}

TEST_F(DeckTest, AMissingItemIsReported) {
    test::FaultRecorder faults;
    deck.init(1);
    // A key past 52C and a position past 52 both return null, and each records its own Shoe.Item
    // fault.
    EXPECT_EQ(deck.item("53C"), nullptr);
    EXPECT_EQ(deck.item(53), nullptr);
    EXPECT_EQ(faults.tags(), (std::vector<std::string>{"Shoe.Item", "Shoe.Item"}));
    EXPECT_NE(deck.item("52C"), nullptr);
}

} // namespace
} // namespace brelvan
