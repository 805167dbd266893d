/*
 * Tests EffectMixer, which sums the started sounds, each a shared buffer of float samples, into
 * 16-bit output on each mix call. A voice keeps its place across calls until its samples run out.
 * The sum is scaled by the gain and clipped at full scale, and a burst of voices past MostVoices
 * keeps only that many.
 */
#include "core/sound/effect_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::sound {
namespace {

// Builds a sound of samples copies of value; zero samples gives an empty sound.
MixSound constant(float value, std::size_t samples) {
    return std::make_shared<const std::vector<float>>(samples, value);
}

// Fills the buffer with 99 first, so any sample that mix leaves untouched stays 99 and shows
// through.
std::vector<std::int16_t> pull(EffectMixer& mixer, std::size_t samples, std::size_t* written) {
    std::vector<std::int16_t> out(samples, 99);
    *written = mixer.mix(out);
    return out;
}

TEST(EffectMixerTest, NothingPlayingWritesNothing) {
    EffectMixer mixer;
    std::size_t written = 1;
    EXPECT_EQ(pull(mixer, 8, &written), std::vector<std::int16_t>(8, 99));
    EXPECT_EQ(written, 0u);
    mixer.start(constant(0.5f, 0));
    EXPECT_TRUE(mixer.idle()) << "an empty sound is no voice";
}

TEST(EffectMixerTest, AVoicePlaysOnceAcrossPullsThenSilence) {
    EffectMixer mixer;
    mixer.start(constant(0.5f, 6));
    std::size_t written = 0;
    // 0.5 times 32767 is 16383.5, which comes out as 16384, so samples are rounded rather than
    // truncated.
    EXPECT_EQ(pull(mixer, 4, &written), std::vector<std::int16_t>(4, 16384));
    EXPECT_EQ(written, 4u);
    EXPECT_FALSE(mixer.idle());
    // Only two samples remain; the rest of the buffer is written as silence, so written still
    // counts all four.
    EXPECT_EQ(pull(mixer, 4, &written), (std::vector<std::int16_t>{16384, 16384, 0, 0}));
    EXPECT_EQ(written, 4u);
    EXPECT_TRUE(mixer.idle());
    // Once the mixer is idle, mix writes nothing and returns zero.
    pull(mixer, 4, &written);
    EXPECT_EQ(written, 0u);
}

TEST(EffectMixerTest, VoicesAddUpAndClipAtFullScale) {
    struct Case {
        const char* what;
        std::vector<float> voices;
        float gain;
        std::int16_t sample;
    };
    // Worked through: 0.75 plus 0.75 is 1.5 of full scale, clipped to 32767, and below zero to
    // -32767 rather than -32768. With gain 0.25 the sum is 0.375 of 32767, which is 12287.6 and
    // rounds to 12288.
    const std::vector<Case> cases{
        {"two voices add", {0.25f, 0.25f}, 1.0f, 16384},
        {"louder than full scale clips", {0.75f, 0.75f}, 1.0f, 32767},
        {"and clips below too", {-0.75f, -0.75f}, 1.0f, -32767},
        {"the gain scales the sum", {0.75f, 0.75f}, 0.25f, 12288},
        {"gain 0 is silence", {0.5f}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EffectMixer mixer;
        mixer.setGain(c.gain);
        for (float voice : c.voices) {
            mixer.start(constant(voice, 4));
        }
        std::size_t written = 0;
        EXPECT_EQ(pull(mixer, 4, &written), std::vector<std::int16_t>(4, c.sample)) << c.what;
    }
}

TEST(EffectMixerTest, AVoiceStartedLaterBeginsAtTheNextPull) {
    EffectMixer mixer;
    mixer.start(constant(0.25f, 8));
    std::size_t written = 0;
    pull(mixer, 4, &written);
    mixer.start(std::make_shared<const std::vector<float>>(std::vector<float>{0.25f, 0.5f}));
    // The first voice is at its fifth sample and the new one starts at its first. So 0.25 plus
    // 0.25 gives 16384, 0.25 plus 0.5 gives 0.75 of 32767 or 24575, and then the first voice alone
    // gives 8192.
    EXPECT_EQ(pull(mixer, 4, &written), (std::vector<std::int16_t>{16384, 24575, 8192, 8192}));
}

TEST(EffectMixerTest, ABurstKeepsOnlyTheNewestVoices) {
    EffectMixer mixer;
    for (std::size_t i = 0; i < EffectMixer::MostVoices + 3; ++i) {
        mixer.start(constant(0.01f, 4));
    }
    std::size_t written = 0;
    const auto out = pull(mixer, 1, &written);
    // Only MostVoices voices are summed; because all the voices are equal, this checks the count
    // kept, not which voices were kept.
    EXPECT_NEAR(out[0], 0.01 * EffectMixer::MostVoices * 32767, 1.0);
    mixer.clear();
    EXPECT_TRUE(mixer.idle());
}

} // namespace
} // namespace brelvan::sound
