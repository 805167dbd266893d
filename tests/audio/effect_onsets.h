#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace brelvan::test {

// A recording's loudness, one root-mean-square value per millisecond of its first channel.
struct Loudness {
    std::vector<float> perMs;
};
Loudness loudnessOf(const std::vector<float>& samples, int channels, int sampleRate);

// The recording as a WAV file holds it, and where its samples start in the file, so that the
// file's size at a moment says how much had been recorded by then.
struct Recording {
    Loudness loudness;
    int sampleRate = 0;
    int frameBytes = 0;
    std::int64_t dataOffset = 0;

    // The millisecond of the recording reached when the file had `fileBytes`.
    std::int64_t msAtFileSize(std::int64_t fileBytes) const;
};
std::optional<Recording> readRecording(const QString& wavFile);

// When an effect whose loudness is `effect` begins to be heard in `heard`, as a lag from
// `expectedMs`: the first millisecond from `expectedMs + earliestLagMs` on that is as loud as a
// quarter of the effect's loudest, less the effect's own lead-in. Empty when none is found
// up to `latestLagMs`.
std::optional<int> effectOnset(const Loudness& heard, const Loudness& effect,
                               std::int64_t expectedMs, int earliestLagMs, int latestLagMs);

} // namespace brelvan::test
