#include "core/sound/sound_conversion.h"

#include <algorithm>
#include <cstdint>

namespace brelvan::sound {

namespace {

// The file's channels heard in mix channel `out`: a mono file in every channel, otherwise
// the average of the file's channels that fall to `out` when dealt round.
float channelMix(const WaveSound& sound, std::size_t frame, int out, int mixChannels) {
    if (sound.channels == 1) {
        return sound.samples[frame];
    }
    float sum = 0;
    int count = 0;
    for (int in = out % sound.channels; in < sound.channels; in += mixChannels) {
        sum += sound.samples[frame * sound.channels + in];
        ++count;
    }
    return count > 0 ? sum / count : 0.0f;
}

} // namespace

std::vector<float> convertSound(const WaveSound& sound, MixFormat format, std::size_t maxFrames) {
    const std::size_t inFrames = sound.frames();
    if (inFrames == 0 || sound.sampleRate <= 0 || format.sampleRate <= 0 || format.channels <= 0) {
        return {};
    }
    const std::size_t outFrames =
        std::min(maxFrames, static_cast<std::size_t>(std::uint64_t(inFrames) * format.sampleRate /
                                                     sound.sampleRate));
    const double step = double(sound.sampleRate) / format.sampleRate;
    std::vector<float> out;
    out.reserve(outFrames * format.channels);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double position = frame * step;
        const auto before = std::min(static_cast<std::size_t>(position), inFrames - 1);
        const std::size_t after = std::min(before + 1, inFrames - 1);
        const auto weight = static_cast<float>(position - before);
        for (int channel = 0; channel < format.channels; ++channel) {
            const float a = channelMix(sound, before, channel, format.channels);
            const float b = channelMix(sound, after, channel, format.channels);
            out.push_back(a + (b - a) * weight);
        }
    }
    return out;
}

} // namespace brelvan::sound
