#include "core/sound/volume_word.h"

#include <algorithm>
#include <cmath>

namespace brelvan::sound {

namespace {

constexpr double FullChannel = 65535.0;

} // namespace

StereoVolume volumeFromWord(std::int32_t word) {
    const auto bits = static_cast<std::uint32_t>(word);
    return {static_cast<std::uint16_t>(bits & 0xFFFFu), static_cast<std::uint16_t>(bits >> 16)};
}

std::int32_t wordFromVolume(StereoVolume volume) {
    const std::uint32_t bits = (static_cast<std::uint32_t>(volume.right) << 16) | volume.left;
    return static_cast<std::int32_t>(bits);
}

std::int32_t wordFromLevel(int level) {
    const auto channel =
        static_cast<std::uint16_t>(std::lround(std::clamp(level, 0, 100) * FullChannel / 100.0));
    return wordFromVolume({channel, channel});
}

int levelFromWord(std::int32_t word) {
    const StereoVolume volume = volumeFromWord(word);
    const auto louder = std::max(volume.left, volume.right);
    return static_cast<int>(std::lround(louder * 100.0 / FullChannel));
}

} // namespace brelvan::sound
