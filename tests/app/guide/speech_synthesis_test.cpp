/*
 * Tests synthesize, which turns text into 16-bit samples at a sample rate for a SpeakingVoice.
 * Loudness is checked with a root-mean-square measure, and duration through milliseconds(). An
 * unknown voice name must yield no sound at all.
 */
#include "app/guide/speech_synthesis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace brelvan::app {
namespace {

// The voice every test uses. The first test's length estimate relies on its 160 words a minute.
constexpr SpeakingVoice Plain{"en", 160, 50, 50};

// Reads the bytes as native-endian signed 16-bit samples, copying each with memcpy so misaligned
// bytes are read safely. Returns the root mean square; an odd trailing byte is ignored and empty
// input gives 0.
double rms(const QByteArray& samples) {
    const qsizetype count = samples.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, samples.constData() + i * 2, 2);
        sum += static_cast<double>(sample) * sample;
    }
    return count ? std::sqrt(sum / count) : 0;
}

TEST(SpeechSynthesisTest, ASentenceIsHeardForAboutItsSpokenLength) {
    // Eleven words at 160 words a minute take about four seconds.
    const auto sound = synthesize(
        QStringLiteral("Good luck, and may the cards be kind to you tonight, Ann."), Plain);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(sound->sampleRate, 8000);
    EXPECT_GT(rms(sound->samples), 500) << "not silence";
    EXPECT_GT(sound->milliseconds(), 2000);
    EXPECT_LT(sound->milliseconds(), 7000);
}

TEST(SpeechSynthesisTest, LongerTextsTakeLongerAndEachSentenceStandsAlone) {
    const auto shortSound = synthesize(QStringLiteral("Hello."), Plain);
    const auto longSound = synthesize(
        QStringLiteral("Hello.  Please place your bet by clicking the Red dollar sign."), Plain);
    ASSERT_TRUE(shortSound && longSound);
    // The longer text must run more than twice as long as the one-word sentence.
    EXPECT_GT(longSound->milliseconds(), shortSound->milliseconds() * 2);
    const auto again = synthesize(QStringLiteral("Hello."), Plain);
    ASSERT_TRUE(again.has_value());
    // Repeating the first text must stay under 1.5 times its earlier length, so nothing is carried
    // over from the longer text in between.
    EXPECT_LT(again->milliseconds(), shortSound->milliseconds() * 3 / 2)
        << "nothing of the previous sentence is left in the buffer";
}

TEST(SpeechSynthesisTest, AnUnknownVoiceGivesNoSound) {
    EXPECT_FALSE(synthesize(QStringLiteral("Hello."), {"no-such-voice", 160, 50, 50}).has_value());
}

} // namespace
} // namespace brelvan::app
