#pragma once

#include "core/sound/wave_file.h"

#include <cstddef>
#include <vector>

namespace brelvan::sound {

// The one format the effects are mixed in.
struct MixFormat {
    int sampleRate = 44100;
    int channels = 2;
};

// `sound` in the mix format, at most `maxFrames` frames of it: its rate changed by linear
// interpolation, a single channel spread over all, and more channels than the mix has
// folded into it (the first of the mix's channels from the file's first, and so on round).
std::vector<float> convertSound(const WaveSound& sound, MixFormat format, std::size_t maxFrames);

} // namespace brelvan::sound
