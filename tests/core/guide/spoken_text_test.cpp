/*
 * Checks chooseAlternative, which picks one of the '|' separated alternatives using numbers queued
 * in advance in StackedRandom. It also checks readingTime, which grows with the word count but
 * stays between a lower and an upper bound.
 */
#include "core/guide/spoken_text.h"

#include "stacked_random.h"

#include <gtest/gtest.h>

namespace brelvan::guide {
namespace {

TEST(ChooseAlternativeTest, EachAlternativeCanBeChosen) {
    const std::string text = "Good Luck Ann.|Welcome, Ann!";
    test::StackedRandom random;
    // Each call takes one queued number. 0.0 picks the first of the two alternatives and 0.99 the
    // last.
    random.queue(0.0);
    random.queue(0.99);
    EXPECT_EQ(chooseAlternative(text, random), "Good Luck Ann.");
    EXPECT_EQ(chooseAlternative(text, random), "Welcome, Ann!");
}

TEST(ChooseAlternativeTest, AnEmptyAlternativeIsNeverSpoken) {
    test::StackedRandom random;
    random.queue(0.99);
    // The empty alternative after the trailing '|' is skipped even with 0.99. Text without any '|'
    // comes back whole.
    EXPECT_EQ(chooseAlternative("Hello.|", random), "Hello.");
    EXPECT_EQ(chooseAlternative("Plain text.", random), "Plain text.");
}

TEST(ReadingTimeTest, GrowsWithTheWordsWithinBounds) {
    // A short text gets the floor of 1800. 500 words separated by "\r\n" reach the ceiling of
    // 20000.
    EXPECT_EQ(readingTime("Hi."), 1800);
    const int sentence = readingTime("Dealer has BlackJack and the round is over now.");
    EXPECT_GT(sentence, 1800);
    EXPECT_GT(readingTime("Dealer has BlackJack and the round is over now, sadly for you."),
              sentence);
    std::string speech;
    for (int word = 0; word < 500; ++word) {
        speech += "word\r\n";
    }
    EXPECT_EQ(readingTime(speech), 20000);
}

} // namespace
} // namespace brelvan::guide
