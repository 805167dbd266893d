#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace brelvan::sound {

// The samples of a ".wav" file, each channel's sample of a frame side by side, every sample
// in -1..1.
struct WaveSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    std::chrono::milliseconds duration() const;
};

// Reads a RIFF WAVE file: integer PCM of 8, 16, 24 or 32 bits, or 32-bit floating point,
// in the plain or the extensible format chunk. A data chunk cut short yields what it holds.
// Empty when the bytes are no such file (another encoding, a chunk before its format, no
// samples at all).
std::optional<WaveSound> decodeWave(std::string_view fileBytes);

// The file's first `maxBytes` read and decoded; empty when it cannot be read.
std::optional<WaveSound> readWave(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace brelvan::sound
