/*
 * Checks the mapping between card numbers and suit and rank, and the pictures CardRenderer draws.
 * Faces and backs must all be distinct, coloured by suit, sized for the device pixel ratio, drawn
 * once per ratio and cached only for the latest ratios. Numbers outside the deck must give null
 * pixmaps. renderedCount, which counts actual draws, is how the caching checks see whether a
 * picture came from the cache.
 */
#include "app/cards/card_library.h"
#include "app/cards/card_numbers.h"
#include "app/cards/card_renderer.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace brelvan::app {
namespace {

QImage imageOf(const QPixmap& pixmap) {
    // Converting to one format makes the byte comparisons and pixelColor reads below independent
    // of how the pixmap was stored.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Opaque pixels that are clearly red: what the red suits are printed in.
int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // A pixel must be fully opaque, with a strong red channel and weak green and blue;
            // antialiased edges with partial alpha are not counted.
            if (colour.alpha() == 255 && colour.red() > 150 && colour.green() < 90 &&
                colour.blue() < 90) {
                ++count;
            }
        }
    }
    return count;
}

TEST(CardNumbering, MapsNumbersToSuitAndRank) {
    // The cases show 13 numbers per suit in the order Clubs, Diamonds, Hearts, Spades, so 40 is
    // the Ace of Spades; each case also checks the round trip back to the number.
    const std::tuple<int, Suit, int> cases[] = {
        {1, Suit::Clubs, Ace},     {10, Suit::Clubs, 10},      {13, Suit::Clubs, King},
        {14, Suit::Diamonds, Ace}, {26, Suit::Diamonds, King}, {27, Suit::Hearts, Ace},
        {38, Suit::Hearts, Queen}, {40, Suit::Spades, Ace},    {52, Suit::Spades, King},
    };
    for (const auto& [number, suit, rank] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(suitOf(number), suit);
        EXPECT_EQ(rankOf(number), rank);
        EXPECT_EQ(cardNumberOf(suit, rank), number);
    }
}

TEST(CardArtwork, EveryFaceIsADifferentPicture) {
    CardRenderer renderer;
    std::set<QByteArray> faces;
    for (int card = 1; card <= CardCount; ++card) {
        const QImage face = imageOf(renderer.facePixmap(card, 1));
        // Whole pixel buffers are compared, so two faces that differ in a single byte count as
        // different.
        faces.insert(
            QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
    }
    EXPECT_EQ(faces.size(), 52u);
}

TEST(CardArtwork, EveryBackIsADifferentPictureAndNoFaceIsABack) {
    CardRenderer renderer;
    std::set<QByteArray> pictures;
    for (int back = 1; back <= BackCount; ++back) {
        const QImage image = imageOf(renderer.backPixmap(back, 1));
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 6u);
    // Card 40, the Ace of Spades by the numbering above, stands in for the faces.
    const QImage aceOfSpades = imageOf(renderer.facePixmap(40, 1));
    EXPECT_EQ(pictures.count(QByteArray(reinterpret_cast<const char*>(aceOfSpades.constBits()),
                                        aceOfSpades.sizeInBytes())),
              0u);
}

TEST(CardArtwork, HeartsAndDiamondsAreRedClubsAndSpadesBlack) {
    CardRenderer renderer;
    // Court cards are left out: their clothes mix both colours whatever the suit.
    for (int card = 1; card <= CardCount; ++card) {
        if (rankOf(card) >= Jack) {
            continue;
        }
        SCOPED_TRACE(card);
        const int red = redPixels(imageOf(renderer.facePixmap(card, 1)));
        if (isRed(suitOf(card))) {
            // A red suit needs more than 40 red pixels; a black suit must have none at all.
            EXPECT_GT(red, 40);
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}

TEST(CardArtwork, PicturesAreDrawnAtTheDevicePixelRatio) {
    const struct {
        qreal ratio;
        QSize pixels;
    } cases[] = {{1, {71, 96}}, {1.5, {107, 144}}, {2, {142, 192}}, {3, {213, 288}}};
    CardRenderer renderer;
    for (const auto& [ratio, pixels] : cases) {
        SCOPED_TRACE(ratio);
        // One face and one back are checked at each ratio.
        for (const QPixmap& picture :
             {renderer.facePixmap(12, ratio), renderer.backPixmap(4, ratio)}) {
            EXPECT_EQ(picture.size(), pixels);
            EXPECT_EQ(picture.devicePixelRatio(), ratio);
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(71, 96));
        }
    }
}

TEST(CardArtwork, EachPictureIsDrawnOncePerPixelRatio) {
    CardRenderer renderer;
    renderer.facePixmap(5, 1);
    renderer.facePixmap(5, 1);
    renderer.backPixmap(5, 1);
    renderer.backPixmap(5, 1);
    // A repeated request hits the cache, so two different pictures cost exactly two draws.
    EXPECT_EQ(renderer.renderedCount(), 2);
    // A new ratio for the same face is a new draw.
    renderer.facePixmap(5, 2);
    EXPECT_EQ(renderer.renderedCount(), 3);
    // A face and a back with the same number are different pictures.
    EXPECT_NE(imageOf(renderer.facePixmap(5, 1)), imageOf(renderer.backPixmap(5, 1)));
}

// Resizing the table passes through many ratios: only the latest few stay drawn.
TEST(CardArtwork, OnlyThePicturesOfTheLatestRatiosAreKept) {
    CardRenderer renderer;
    renderer.facePixmap(5, 1);
    for (int step = 1; step <= static_cast<int>(CardRenderer::KeptRatios); ++step) {
        // Starting from ratio 1, this makes KeptRatios + 1 distinct ratios: 1, 1.1, 1.2 and so on.
        renderer.facePixmap(5, 1 + step / 10.0);
    }
    const int drawn = renderer.renderedCount();
    renderer.facePixmap(5, 1 + CardRenderer::KeptRatios / 10.0);
    EXPECT_EQ(renderer.renderedCount(), drawn) << "the latest ratio is kept";
    // Ratio 1, the oldest, must be drawn again.
    renderer.facePixmap(5, 1);
    EXPECT_EQ(renderer.renderedCount(), drawn + 1) << "the oldest ratio was let go";
}

TEST(CardArtwork, NumbersOutsideTheDeckGiveNoPicture) {
    CardRenderer renderer;
    for (int number : {-1, 0, 53}) {
        EXPECT_TRUE(renderer.facePixmap(number, 1).isNull()) << number;
    }
    for (int number : {-1, 0, 7}) {
        EXPECT_TRUE(renderer.backPixmap(number, 1).isNull()) << number;
    }
    // Rejected numbers must not count as draws.
    EXPECT_EQ(renderer.renderedCount(), 0);
}

TEST(CardArtwork, BacksAreNamedAfterTheirDesigns) {
    const char* const names[] = {"Dots", "Blue", "Red", "Mountain", "Checks", "Piano"};
    for (int back = 1; back <= BackCount; ++back) {
        EXPECT_EQ(CardLibrary::backName(back), names[back - 1]);
    }
    // Numbers outside 1 to BackCount give empty names.
    EXPECT_TRUE(CardLibrary::backName(0).isEmpty());
    EXPECT_TRUE(CardLibrary::backName(7).isEmpty());
}

} // namespace
} // namespace brelvan::app
