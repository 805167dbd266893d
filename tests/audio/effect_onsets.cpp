#include "effect_onsets.h"

#include "core/sound/wave_file.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace brelvan::test {

namespace {

std::uint32_t little32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::optional<std::int64_t> dataChunkOffset(const QByteArray& bytes) {
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        if (bytes.mid(at, 4) == "data") {
            return at + 8;
        }
        at += 8 + little32(bytes, at + 4);
    }
    return std::nullopt;
}

} // namespace

Loudness loudnessOf(const std::vector<float>& samples, int channels, int sampleRate) {
    Loudness loudness;
    const std::size_t frames = samples.size() / channels;
    for (std::size_t ms = 0;; ++ms) {
        const std::size_t from = ms * sampleRate / 1000;
        const std::size_t to = (ms + 1) * sampleRate / 1000;
        if (to > frames) {
            break;
        }
        double sum = 0;
        for (std::size_t frame = from; frame < to; ++frame) {
            const double sample = samples[frame * channels];
            sum += sample * sample;
        }
        loudness.perMs.push_back(static_cast<float>(std::sqrt(sum / double(to - from))));
    }
    return loudness;
}

std::int64_t Recording::msAtFileSize(std::int64_t fileBytes) const {
    return (fileBytes - dataOffset) / frameBytes * 1000 / sampleRate;
}

std::optional<Recording> readRecording(const QString& wavFile) {
    QFile file(wavFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const auto offset = dataChunkOffset(bytes);
    const auto sound = sound::decodeWave(std::string_view(bytes.constData(), bytes.size()));
    if (!offset || !sound) {
        return std::nullopt;
    }
    return Recording{loudnessOf(sound->samples, sound->channels, sound->sampleRate),
                     sound->sampleRate, sound->channels * 2, *offset};
}

std::optional<int> effectOnset(const Loudness& heard, const Loudness& effect,
                               std::int64_t expectedMs, int earliestLagMs, int latestLagMs) {
    const float peak = *std::max_element(effect.perMs.begin(), effect.perMs.end());
    const float loud = peak / 4;
    const auto leadIn =
        std::find_if(effect.perMs.begin(), effect.perMs.end(), [&](float v) { return v >= loud; }) -
        effect.perMs.begin();
    for (int lag = earliestLagMs; lag <= latestLagMs; ++lag) {
        const std::int64_t at = expectedMs + leadIn + lag;
        if (at >= 0 && at < std::int64_t(heard.perMs.size()) && heard.perMs[at] >= loud) {
            return lag;
        }
    }
    return std::nullopt;
}

} // namespace brelvan::test
