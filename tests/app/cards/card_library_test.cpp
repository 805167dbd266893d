/*
 * Tests for CardLibrary, which records cards, face states and back designs on a DrawingSurface. A
 * shared fixture owns one surface and one library, and each test works only through their public
 * calls. Cards are checked as DrawnCard records holding the card number, whether it is face up,
 * the back design and the position, compared in the order the surface recorded them. Deals are
 * instant by default. The animated tests set a duration and use timers to watch the event loop
 * while dealCard waits.
 */
#include "app/cards/card_library.h"
#include "app/cards/card_renderer.h"
#include "app/cards/drawing_surface.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

class CardLibraryTest : public ::testing::Test {
protected:
    // A zero deal duration makes dealCard finish before it returns without running the event loop.
    // The animation tests set their own duration after this.
    CardLibraryTest() {
        surface.resize(400, 300);
        library.setDealDuration(0);
    }

    // Gives an empty DrawnCard when nothing was drawn, so a comparison fails with a readable value
    // instead of reading past the end of the list.
    DrawnCard lastDrawn() const {
        const auto cards = surface.drawnCards();
        return cards.empty() ? DrawnCard{} : cards.back();
    }

    DrawingSurface surface;
    CardLibrary library;
};

// The face state is kept per card number, not per drawn card. Setting 5 face down turns both
// copies of 5, and card 6 keeps the face-up default.
TEST_F(CardLibraryTest, FaceStateBelongsToTheCardNumber) {
    library.setCurrentBack(4);
    library.setCardStatus(5, Face::Down);
    // Two cards of number 5 (from two decks) both lie face down; number 6 is untouched.
    library.drawCard(surface, 5, 10, 10);
    library.dealCard(surface, 5, 100, 10);
    library.drawCard(surface, 6, 200, 10);
    const std::vector<DrawnCard> expected = {
        {5, false, 4, {10, 10}}, {5, false, 4, {100, 10}}, {6, true, 4, {200, 10}}};
    EXPECT_EQ(surface.drawnCards(), expected);

    // Turning 5 face up changes how the next 5 is drawn.
    library.setCardStatus(5, Face::Up);
    library.drawCard(surface, 5, 10, 10);
    EXPECT_EQ(lastDrawn(), (DrawnCard{5, true, 4, {10, 10}}));
}

// 0 and 53 lie just outside the card numbers, so both status changes and both draws leave no
// record.
TEST_F(CardLibraryTest, IgnoresCardsThatDoNotExist) {
    library.setCardStatus(0, Face::Down);
    library.setCardStatus(53, Face::Down);
    library.drawCard(surface, 0, 0, 0);
    library.dealCard(surface, 53, 0, 0);
    EXPECT_EQ(surface.drawnCardCount(), 0);
}

// The back is checked at draw time. Values outside 1 to 6 keep the previous back: after 6 is set,
// 0, 7 and -3 all still show 6, and setting 1 shows that the lower bound is accepted.
TEST_F(CardLibraryTest, FaceDownCardsShowTheBackCurrentWhenDrawn) {
    library.setCardStatus(30, Face::Down);
    const struct {
        int set;
        int shown;
    } cases[] = {{2, 2}, {6, 6}, {0, 6}, {7, 6}, {-3, 6}, {1, 1}};
    for (const auto& [set, shown] : cases) {
        SCOPED_TRACE(set);
        library.setCurrentBack(set);
        library.drawCard(surface, 30, 50, 50);
        EXPECT_EQ(library.currentBack(), shown);
        EXPECT_EQ(lastDrawn(), (DrawnCard{30, false, shown, {50, 50}}));
    }
}

// The explicit design wins over the current back 2, and the record uses card number 0. Design 7 is
// dropped, so only six records exist.
TEST_F(CardLibraryTest, DrawBackShowsTheDesignAskedForWhateverTheCurrentBack) {
    library.setCurrentBack(2);
    const int xs[] = {16, 99, 182, 265, 348, 431};
    for (int back = 1; back <= 6; ++back) {
        library.drawBack(surface, back, xs[back - 1], 16);
    }
    library.drawBack(surface, 7, 0, 100);
    ASSERT_EQ(surface.drawnCardCount(), 6);
    for (int back = 1; back <= 6; ++back) {
        EXPECT_EQ(surface.drawnCards()[back - 1], (DrawnCard{0, false, back, {xs[back - 1], 16}}));
    }
    // drawBack does not change the current back.
    EXPECT_EQ(library.currentBack(), 2);
}

// Shows that an instant deal does not process events: the zero-delay single shot is still pending
// when dealCard returns.
TEST_F(CardLibraryTest, AnInstantDealDrawsTheCardWithoutRunningTheEventLoop) {
    bool eventHandled = false;
    QTimer::singleShot(0, &surface, [&] { eventHandled = true; });
    library.dealCard(surface, 27, 120, 80);
    EXPECT_FALSE(eventHandled);
    // A face-up card still records the default back 1.
    EXPECT_EQ(lastDrawn(), (DrawnCard{27, true, 1, {120, 80}}));
    EXPECT_TRUE(surface.cardsInFlight().empty());
}

// A 60 ms deal has to spin the event loop while it waits. The 5 ms ticker proves that it ran, sees
// isDealing true mid-flight, and samples the card in flight.
TEST_F(CardLibraryTest, AnAnimatedDealReturnsOnceTheCardHasArrived) {
    library.setDealDuration(60);
    library.setCardStatus(44, Face::Down);
    int ticks = 0;
    std::vector<DrawnCard> seenInFlight;
    bool dealingSeen = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        dealingSeen = dealingSeen || library.isDealing();
        for (const DrawnCard& card : surface.cardsInFlight()) {
            seenInFlight.push_back(card);
        }
    });
    ticker.start(5);

    QElapsedTimer clock;
    clock.start();
    library.dealCard(surface, 44, 300, 150);
    const qint64 elapsed = clock.elapsed();

    // 55 rather than 60 leaves slack for timer granularity.
    EXPECT_GE(elapsed, 55);
    EXPECT_GT(ticks, 0); // the wait ran the event loop
    EXPECT_TRUE(dealingSeen);
    EXPECT_FALSE(library.isDealing());
    ASSERT_FALSE(seenInFlight.empty());
    EXPECT_EQ(seenInFlight.front().cardNumber, 44);
    EXPECT_FALSE(seenInFlight.front().faceUp);
    EXPECT_TRUE(surface.cardsInFlight().empty());
    // When the flight ends, the card moves from the in-flight list to the drawn list at its
    // target, still face down with back 1.
    EXPECT_EQ(surface.drawnCards(), std::vector<DrawnCard>({{44, false, 1, {300, 150}}}));
}

// The surface is deleted by a timer that fires during the wait. The 200 ms deal must notice this
// and return well under its duration, below 150 ms, with isDealing cleared.
TEST_F(CardLibraryTest, ADealOntoASurfaceDestroyedOnTheWayEndsQuietly) {
    library.setDealDuration(200);
    auto* doomed = new DrawingSurface;
    QTimer::singleShot(20, doomed, [doomed] { delete doomed; });
    QElapsedTimer clock;
    clock.start();
    library.dealCard(*doomed, 1, 100, 100);
    EXPECT_LT(clock.elapsed(), 150);
    EXPECT_FALSE(library.isDealing());
}

TEST_F(CardLibraryTest, InitializeDeckSharesThePicturesWithTheFeltAndDrawsThemWhenNeeded) {
    // A null surface is refused.
    EXPECT_FALSE(library.initializeDeck(nullptr));
    ASSERT_TRUE(library.initializeDeck(&surface));
    // Pictures are rendered lazily, so the count stays 0 until a paint needs them.
    EXPECT_EQ(library.renderer()->renderedCount(), 0) << "nothing is drawn at start-up";
    EXPECT_EQ(surface.cardRenderer(), library.renderer());

    library.dealCard(surface, 12, 0, 0);
    library.drawBack(surface, 3, 80, 0);
    // grab forces a paint, which renders the face of 12 and back 3.
    surface.grab();
    const int drawn = library.renderer()->renderedCount();
    EXPECT_GE(drawn, 2);
    // A second deal of card 12 followed by a paint reuses the cached picture, so the rendered
    // count stays the same.
    library.dealCard(surface, 12, 160, 0);
    surface.grab();
    EXPECT_EQ(library.renderer()->renderedCount(), drawn) << "a picture is drawn once";
}

// A face-up card gives the renderer's face pixmap for the same third argument, and a face-down one
// gives the current back 5. At argument 2 the picture is 142 by 192.
TEST_F(CardLibraryTest, CardPixmapShowsTheFaceOrTheCurrentBack) {
    library.setCurrentBack(5);
    EXPECT_EQ(library.cardPixmap(7, true, 2).toImage(),
              library.renderer()->facePixmap(7, 2).toImage());
    EXPECT_EQ(library.cardPixmap(7, false, 2).toImage(), library.backPixmap(5, 2).toImage());
    EXPECT_EQ(library.cardPixmap(7, false, 2).size(), QSize(142, 192));
}

} // namespace
} // namespace brelvan::app
