/*
 * Checks how chips are laid out and drawn: the rack stacks in the chip area, the bet spot and
 * insurance line on the felt, and the chip pictures themselves. A QueuedRandom feeds ChipArea the
 * lean of each rack chip, so placed positions can be checked to the pixel. chipsOf builds Chips
 * from value and count pairs, while rackChips and greedyChips split an amount of money into chips.
 * Tests read back each placed chip's value and top-left corner, and grab widget images to compare
 * pixels, for example to see which layer lies over which.
 */
#include "app/cards/card_library.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/table_window_view.h"
#include "core/model/random_source.h"
#include "core/presentation/chip_rules.h"

#include <QImage>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

namespace brelvan::app {
namespace {

// Gives the queued numbers in turn, then `fallback` for ever.
class QueuedRandom : public RandomSource {
public:
    // Queued values come first, in order. The fallback answers every call once the queue is empty,
    // so a default QueuedRandom returns 0.0 every time.
    explicit QueuedRandom(std::deque<double> queued = {}, double fallback = 0.0)
        : queued_(std::move(queued))
        , fallback_(fallback) {}
    double uniform() override {
        // Every call is counted, whether it is queued or a fallback, so tests can see how many
        // numbers one redraw used.
        ++draws;
        if (queued_.empty()) {
            return fallback_;
        }
        const double value = queued_.front();
        queued_.pop_front();
        return value;
    }
    // Affects only calls made after the queue runs dry. Values still queued are returned first.
    void setFallback(double fallback) { fallback_ = fallback; }
    int draws = 0;

private:
    std::deque<double> queued_;
    double fallback_;
};

// Adds each value `count` times in the listed order. Tests can therefore hand over chips in an
// order unlike the drawing order. A count of zero or less adds nothing.
Chips chipsOf(std::initializer_list<std::pair<int, int>> countsByValue) {
    Chips chips;
    for (const auto& [value, count] : countsByValue) {
        for (int i = 0; i < count; ++i) {
            chips.add(value);
        }
    }
    return chips;
}

// Each case gives the top of every rack stack. For money 30 the rack holds one 25 and five 1s, so
// the 25 stack top is 92 - 6 = 86 and the 1 stack top is 104 - 30 = 74. Money 0 leaves every stack
// at its base.
TEST(Rack, RecordsEachStackTopForTheMoneyAtTheTable) {
    // Stack tops: base - 6 x chips, bases 1000: 83, 100: 80, 25: 92, 5: 97, 1: 104.
    struct Case {
        std::int32_t money;
        std::map<int, int> tops;
    };
    const std::vector<Case> cases = {
        {0, {{1000, 83}, {100, 80}, {25, 92}, {5, 97}, {1, 104}}},
        {3, {{1000, 83}, {100, 80}, {25, 92}, {5, 97}, {1, 86}}},    // three 1s
        {30, {{1000, 83}, {100, 80}, {25, 86}, {5, 97}, {1, 74}}},   // 25 and five 1s
        {99, {{1000, 83}, {100, 80}, {25, 80}, {5, 49}, {1, 50}}},   // 2 x 25, 8 x 5, 9 x 1
        {100, {{1000, 83}, {100, 80}, {25, 80}, {5, 43}, {1, 74}}},  // 2 x 25, 9 x 5, 5 x 1
        {1234, {{1000, 77}, {100, 74}, {25, 74}, {5, 37}, {1, 50}}}, // 1, 1, 3, 10, 9
    };
    QueuedRandom random;
    ChipArea area(random);
    for (const Case& c : cases) {
        // One area is redrawn for every case. The size check below then also proves that a redraw
        // replaces the previous case's chips rather than adding to them.
        area.drawRack(rackChips(c.money));
        for (const auto& [value, top] : c.tops) {
            EXPECT_EQ(area.rackStackTop(value), top) << c.money << ": the " << value << "s";
        }
        // The placed chip count equals the chip count of rackChips, so each chip is placed exactly
        // once.
        EXPECT_EQ(static_cast<int>(area.rackChips().size()), rackChips(c.money).count());
    }
    EXPECT_EQ(area.rackStackLeft(1000), 217);
    EXPECT_EQ(area.rackStackLeft(1), 54);
    // A value with no stack reports 0 rather than failing.
    EXPECT_EQ(area.rackStackTop(50), 0) << "no such stack";
}

TEST(Rack, StacksChipsSixPixelsApartLeaningOneOrTwoPixelsLeft) {
    // between(-2, -1): below one half gives -2, from one half on -1.
    QueuedRandom random({0.0, 0.99, 0.5, 0.49});
    ChipArea area(random);
    area.drawRack(chipsOf({{100, 1}, {5, 3}}));
    const std::vector<PlacedChip> expected = {
        {100, {168 - 2, 80}},
        {5, {89 - 1, 97}},
        {5, {89 - 1, 91}},
        {5, {89 - 2, 85}},
    };
    EXPECT_EQ(area.rackChips(), expected) << "drawn 1000, 100, 25, 5, 1; each stack upwards";
}

TEST(Rack, DrawsStacksLargestFirstWhateverTheOrderOfTheChips) {
    QueuedRandom random;
    ChipArea area(random);
    // The chips are handed over smallest first and mixed up, yet the placed order still runs from
    // 1000 down to 1.
    area.drawRack(chipsOf({{1, 1}, {25, 1}, {1000, 1}, {5, 1}, {100, 1}}));
    std::vector<int> order;
    for (const PlacedChip& chip : area.rackChips()) {
        order.push_back(chip.value);
    }
    EXPECT_EQ(order, (std::vector<int>{1000, 100, 25, 5, 1}));
}

TEST(Rack, LeansAfreshAtEveryRedraw) {
    // A fallback of 0.0 gives a lean of -2, so the 1 stack at left 54 puts its chip at x 52. After
    // the fallback changes to 0.7 the lean is -1 and x is 53. Each drawRack draws one number per
    // chip: 4 draws, then 8 in total.
    QueuedRandom random({}, 0.0);
    ChipArea area(random);
    area.drawRack(chipsOf({{1, 4}}));
    EXPECT_EQ(random.draws, 4);
    EXPECT_EQ(area.rackChips().front().topLeft.x(), 52);
    random.setFallback(0.7);
    area.drawRack(chipsOf({{1, 4}}));
    EXPECT_EQ(random.draws, 8);
    EXPECT_EQ(area.rackChips().front().topLeft.x(), 53);
}

// 400 chips of 1000 put the stack top far above the area. The top is not clamped: 83 - 2400 =
// -2317. Drawing must still succeed, and the felt keeps its 637 x 437 size.
TEST(Rack, AVeryTallStackIsDrawnClipped) {
    QueuedRandom random;
    FeltWidget felt(nullptr, &random);
    felt.chipArea()->drawRack(chipsOf({{1000, 400}, {1, 3}}));
    EXPECT_EQ(felt.chipArea()->rackStackTop(1000), 83 - 6 * 400);
    const QImage shown = felt.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(637, 437));
}

// A card drawn on the chip area covers the rack. clearDrawing removes only the drawn card, and the
// rack stays.
TEST(Rack, LiesUnderCardsDrawnOnTheChipArea) {
    QueuedRandom random;
    FeltWidget felt(nullptr, &random);
    ChipArea& area = *felt.chipArea();
    area.drawRack(chipsOf({{1, 1}}));
    // With a fallback of 0.0 the single 1 chip sits at (52, 104). The offset (16, 12) falls inside
    // its 32 x 32 picture.
    const QPoint onChip(52 + 16, 104 + 12); // the face of the 1 chip
    const QColor chip = area.grab().toImage().pixelColor(onChip);
    CardLibrary cards;
    cards.drawCard(area, 1, 30, 60);
    const QColor card = area.grab().toImage().pixelColor(onChip);
    EXPECT_NE(card, chip);
    area.clearDrawing();
    EXPECT_EQ(area.grab().toImage().pixelColor(onChip), chip) << "the rack stays";
}

// greedyChips(37) gives one 25, two 5s and two 1s. Each value has a fixed stack with no random
// lean. Chips are listed largest value first and, within a stack, from the bottom up, each 3
// pixels higher than the one below.
TEST(BetSpot, ShowsThirtySevenAsOneTwentyFiveTwoFivesAndTwoOnes) {
    FeltWidget felt;
    felt.drawBetChips(greedyChips(37));
    const std::vector<PlacedChip> expected = {
        {25, {234, 219}}, {5, {235, 230}}, {5, {235, 227}}, {1, {218, 232}}, {1, {218, 229}},
    };
    EXPECT_EQ(felt.betChips(), expected);
    EXPECT_TRUE(felt.insuranceChips().empty());
}

TEST(BetSpot, EveryValueHasItsOwnStack) {
    FeltWidget felt;
    // The 25, 5 and 1 stacks sit exactly where they did for 37, so each value's base is fixed
    // whatever else is in the bet.
    felt.drawBetChips(greedyChips(2131)); // two 1000s, one 100, one 25, one 5, one 1
    const std::vector<PlacedChip> expected = {
        {1000, {219, 217}}, {1000, {219, 214}}, {100, {213, 223}},
        {25, {234, 219}},   {5, {235, 230}},    {1, {218, 232}},
    };
    EXPECT_EQ(felt.betChips(), expected);
}

TEST(InsuranceLine, HasItsOwnStacks) {
    FeltWidget felt;
    // The insurance stacks have bases of their own. Drawing them leaves the bet group empty.
    felt.drawInsuranceChips(greedyChips(1131));
    const std::vector<PlacedChip> expected = {
        {1000, {321, 171}}, {100, {250, 181}}, {25, {286, 179}}, {5, {303, 177}}, {1, {268, 182}},
    };
    EXPECT_EQ(felt.insuranceChips(), expected);
    EXPECT_TRUE(felt.betChips().empty());
}

TEST(BetSpot, EachGroupReplacesOnlyItselfAndAnEmptyGroupShowsNothing) {
    FeltWidget felt;
    felt.drawBetChips(greedyChips(37));
    // 18 splits into three 5s and three 1s, which is the 6 insurance chips checked below after the
    // bet group is redrawn.
    felt.drawInsuranceChips(greedyChips(18));
    felt.drawBetChips(greedyChips(5));
    EXPECT_EQ(felt.betChips(), (std::vector<PlacedChip>{{5, {235, 230}}}));
    EXPECT_EQ(felt.insuranceChips().size(), 6u);
    // An empty Chips clears a group.
    felt.drawBetChips(Chips());
    felt.drawInsuranceChips(Chips());
    EXPECT_TRUE(felt.betChips().empty());
    EXPECT_TRUE(felt.insuranceChips().empty());
}

// The chips are drawn after the card and still show above it. The pixel matches the small 5 chip
// picture at its own (8, 6). Removing the chips shows the card again.
TEST(BetSpot, ChipsLieAboveTheCards) {
    FeltWidget felt;
    CardLibrary cards;
    cards.drawCard(felt, 13, 200, 190); // a King over the bet spot
    const QPoint onChip(235 + 8, 230 + 6);
    const QColor card = felt.grab().toImage().pixelColor(onChip);
    felt.drawBetChips(greedyChips(5));
    const QColor chip = felt.grab().toImage().pixelColor(onChip);
    EXPECT_NE(chip, card);
    EXPECT_EQ(chip, smallChipPicture(5, 1).toImage().pixelColor(8, 6));
    felt.drawBetChips(Chips());
    EXPECT_EQ(felt.grab().toImage().pixelColor(onChip), card);
}

TEST(BetSpot, ClearingTheFeltKeepsTheChipsButNotTheCardsOrArrow) {
    FeltWidget felt;
    CardLibrary cards;
    TableWindowView view(felt, cards, nullptr, {});
    view.drawCardOnFelt(1, 20, 170);
    view.drawHandArrow(39.5, 138);
    // Chips are not counted as drawing operations: only the card and the arrow make the 2 below.
    // clearFelt resets those to 0 and leaves both chip groups in place.
    view.drawBetChips(greedyChips(37));
    view.drawInsuranceChips(greedyChips(18));
    ASSERT_EQ(felt.operationCount(), 2);
    view.clearFelt();
    EXPECT_EQ(felt.operationCount(), 0);
    EXPECT_EQ(felt.betChips().size(), 5u);
    EXPECT_EQ(felt.insuranceChips().size(), 6u);
}

// Every known value gives a 32 x 32 rack picture and a 17 x 12 small picture, each with a
// transparent corner. The rack pictures all differ pairwise. An unknown value gives a null
// picture, and a pixel ratio of 2 doubles the pixel size.
TEST(ChipPictures, EveryValueHasItsOwnLookAndOthersNone) {
    std::vector<QImage> pictures;
    for (const int value : {1, 5, 25, 100, 1000}) {
        for (const bool rack : {true, false}) {
            const QPixmap picture = rack ? rackChipPicture(value, 1) : smallChipPicture(value, 1);
            ASSERT_FALSE(picture.isNull()) << value;
            EXPECT_EQ(picture.size(), rack ? QSize(32, 32) : QSize(17, 12)) << value;
            EXPECT_EQ(picture.toImage().pixelColor(0, 0).alpha(), 0) << "transparent corners";
            if (rack) {
                pictures.push_back(picture.toImage());
            }
        }
    }
    // Compares each pair of rack pictures once: 5 values give 10 pairs.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
        }
    }
    EXPECT_TRUE(rackChipPicture(50, 1).isNull());
    EXPECT_EQ(rackChipPicture(25, 2).size(), QSize(64, 64)) << "sharp at a pixel ratio of 2";
}

} // namespace
} // namespace brelvan::app
