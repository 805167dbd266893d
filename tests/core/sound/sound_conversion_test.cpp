/*
 * Checks that convertSound resamples and remixes a decoded WaveSound to a mix's rate and channel
 * count, and that it caps the output at a limit. Every case goes through convertSound with a limit
 * of 1000 and compares each value within 1e-6, since averaging and interpolation give floats that
 * need not match exactly.
 */
#include "core/sound/sound_conversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::sound {
namespace {

// Builds a WaveSound from a rate, a channel count and interleaved samples, so each case fits on a
// few lines.
WaveSound sound(int rate, int channels, std::vector<float> samples) {
    return {rate, channels, std::move(samples)};
}

TEST(SoundConversionTest, RatesAndChannelsMeetTheMix) {
    struct Case {
        const char* what;
        WaveSound in;
        MixFormat mix;
        std::vector<float> out;
    };
    // Worked cases: stereo 0.2 and 0.4 average to 0.3. Four channels fold the first and third into
    // one output channel, (0.1 + 0.3) / 2 = 0.2, and the second and fourth into the other.
    // Doubling the rate puts midpoints such as 0.5 between samples and repeats the last one.
    const std::vector<Case> cases{
        {"same format unchanged",
         sound(8000, 2, {0.1f, 0.2f, 0.3f, 0.4f}),
         {8000, 2},
         {0.1f, 0.2f, 0.3f, 0.4f}},
        {"mono into both channels",
         sound(8000, 1, {0.5f, -0.5f}),
         {8000, 2},
         {0.5f, 0.5f, -0.5f, -0.5f}},
        {"stereo folded to mono",
         sound(8000, 2, {0.2f, 0.4f, -1.0f, 0.0f}),
         {8000, 1},
         {0.3f, -0.5f}},
        {"four channels folded pairwise",
         sound(8000, 4, {0.1f, 0.2f, 0.3f, 0.4f}),
         {8000, 2},
         {0.2f, 0.3f}},
        {"twice the rate interpolates between samples",
         sound(4000, 1, {0.0f, 1.0f, 0.0f}),
         {8000, 1},
         {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {"half the rate takes every other sample",
         sound(8000, 1, {0.0f, 0.1f, 0.2f, 0.3f}),
         {4000, 1},
         {0.0f, 0.2f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> out = convertSound(c.in, c.mix, 1000);
        ASSERT_EQ(out.size(), c.out.size()) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i], c.out[i], 1e-6) << c.what << " at " << i;
        }
    }
}

TEST(SoundConversionTest, LongSoundsAreCutAtTheLimit) {
    const WaveSound long_ = sound(8000, 1, std::vector<float>(8000, 0.5f));
    // With a limit of 100 only 200 values come out, 100 for each of the two channels. A limit of
    // 100000 lets the whole second through: 16000 frames times 2 = 32000.
    EXPECT_EQ(convertSound(long_, {16000, 2}, 100).size(), 200u);
    EXPECT_EQ(convertSound(long_, {16000, 2}, 100000).size(), 32000u);
    EXPECT_TRUE(convertSound(sound(8000, 1, {}), {16000, 2}, 100).empty());
}

} // namespace
} // namespace brelvan::sound
