#include "core/sound/wave_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace brelvan::sound {

namespace {

std::uint32_t little(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

enum class Encoding { Integer, Float };

struct Format {
    Encoding encoding = Encoding::Integer;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

constexpr std::uint32_t PcmTag = 1;
constexpr std::uint32_t FloatTag = 3;
constexpr std::uint32_t ExtensibleTag = 0xFFFE;
constexpr int MostChannels = 8;
constexpr int HighestRate = 384000;

// The format chunk's body, or nothing when it is not a format we play.
std::optional<Format> readFormat(std::string_view body) {
    if (body.size() < 16) {
        return std::nullopt;
    }
    std::uint32_t tag = little(body, 0, 2);
    // The extensible chunk names the true encoding in the first two bytes of its sub-format.
    if (tag == ExtensibleTag && body.size() >= 26) {
        tag = little(body, 24, 2);
    }
    Format format;
    format.channels = static_cast<int>(little(body, 2, 2));
    format.sampleRate = static_cast<int>(little(body, 4, 4));
    const std::uint32_t blockAlign = little(body, 12, 2);
    format.bitsPerSample = static_cast<int>(little(body, 14, 2));
    if (tag == PcmTag && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                          format.bitsPerSample == 24 || format.bitsPerSample == 32)) {
        format.encoding = Encoding::Integer;
    } else if (tag == FloatTag && format.bitsPerSample == 32) {
        format.encoding = Encoding::Float;
    } else {
        return std::nullopt;
    }
    const bool sane = format.channels >= 1 && format.channels <= MostChannels &&
                      format.sampleRate >= 1 && format.sampleRate <= HighestRate &&
                      blockAlign == std::uint32_t(format.channels * format.bitsPerSample / 8);
    return sane ? std::optional(format) : std::nullopt;
}

float sampleAt(std::string_view data, std::size_t at, const Format& format) {
    const int bytes = format.bitsPerSample / 8;
    const std::uint32_t raw = little(data, at, bytes);
    if (format.encoding == Encoding::Float) {
        float value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value == value ? value : 0.0f; // not-a-number is silence
    }
    if (bytes == 1) { // 8-bit samples alone are unsigned
        return (static_cast<float>(raw) - 128.0f) / 128.0f;
    }
    // Shift the sample to the top of a 32-bit word so that its sign lands in the sign bit.
    const auto value = static_cast<std::int32_t>(raw << (32 - format.bitsPerSample));
    return static_cast<float>(value) / 2147483648.0f;
}

WaveSound decodeSamples(std::string_view data, const Format& format) {
    WaveSound sound;
    sound.sampleRate = format.sampleRate;
    sound.channels = format.channels;
    const std::size_t frameBytes = std::size_t(format.channels) * (format.bitsPerSample / 8);
    const std::size_t samples = data.size() / frameBytes * format.channels;
    sound.samples.reserve(samples);
    for (std::size_t i = 0; i < samples; ++i) {
        sound.samples.push_back(sampleAt(data, i * (format.bitsPerSample / 8), format));
    }
    return sound;
}

} // namespace

std::chrono::milliseconds WaveSound::duration() const {
    if (sampleRate <= 0) {
        return {};
    }
    return std::chrono::milliseconds(std::uint64_t(frames()) * 1000 / sampleRate);
}

std::optional<WaveSound> decodeWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = little(bytes, at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, size);
        if (id == "fmt ") {
            format = readFormat(body);
            if (!format) {
                return std::nullopt;
            }
        } else if (id == "data") {
            if (!format) {
                return std::nullopt;
            }
            WaveSound sound = decodeSamples(body, *format);
            return sound.samples.empty() ? std::nullopt : std::optional(std::move(sound));
        }
        at += 8 + std::size_t(size) + (size % 2); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<WaveSound> readWave(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return decodeWave(bytes);
}

} // namespace brelvan::sound
