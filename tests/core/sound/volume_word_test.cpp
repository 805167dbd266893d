/*
 * Checks how a stereo volume packs into one 32-bit word, with the first channel in the low 16 bits
 * and the second in the high 16 bits. It also checks how the 0-100 levels of the volume bars map
 * onto such words and back.
 */
#include "core/sound/volume_word.h"

#include <gtest/gtest.h>

namespace brelvan::sound {
namespace {

TEST(VolumeWordTest, ChannelsSplitAndJoin) {
    struct Case {
        std::uint32_t bits;
        StereoVolume volume;
    };
    const Case cases[] = {
        {0x00000000u, {0, 0}},     {0xFFFFFFFFu, {65535, 65535}}, {0x0000FFFFu, {65535, 0}},
        {0xFFFF0000u, {0, 65535}}, {0x80000001u, {1, 32768}},
    };
    for (const Case& c : cases) {
        // The bits go through int32 because the word is signed, so 0xFFFFFFFF compares as -1.
        const auto word = static_cast<std::int32_t>(c.bits);
        EXPECT_EQ(volumeFromWord(word), c.volume) << std::hex << c.bits;
        EXPECT_EQ(wordFromVolume(c.volume), word) << std::hex << c.bits;
    }
}

TEST(VolumeWordTest, LevelsOfTheVolumeBars) {
    EXPECT_EQ(wordFromLevel(0), 0);
    EXPECT_EQ(wordFromLevel(100), -1) << "both channels full is all bits set";
    EXPECT_EQ(volumeFromWord(wordFromLevel(50)), (StereoVolume{32768, 32768}));
    // Levels outside 0-100 are clamped to the nearest end.
    EXPECT_EQ(wordFromLevel(-5), wordFromLevel(0));
    EXPECT_EQ(wordFromLevel(250), wordFromLevel(100));
    for (int level = 0; level <= 100; ++level) {
        EXPECT_EQ(levelFromWord(wordFromLevel(level)), level);
    }
    EXPECT_EQ(levelFromWord(wordFromVolume({0, 65535})), 100) << "the louder channel shows";
}

} // namespace
} // namespace brelvan::sound
