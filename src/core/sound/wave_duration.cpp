#include "core/sound/wave_duration.h"

#include <cstdint>
#include <fstream>
#include <iterator>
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

// The header and chunk headers only: a few hundred bytes are plenty.
constexpr std::size_t HeaderBytes = 4096;

} // namespace

std::optional<std::chrono::milliseconds> waveDuration(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t bytesPerSecond = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = little(bytes, at + 4, 4);
        if (id == "fmt " && at + 20 <= bytes.size()) {
            bytesPerSecond = little(bytes, at + 16, 4);
        } else if (id == "data") {
            if (bytesPerSecond == 0) {
                return std::nullopt;
            }
            return std::chrono::milliseconds(std::uint64_t(size) * 1000 / bytesPerSecond);
        }
        at += 8 + size + (size % 2); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<std::chrono::milliseconds> waveDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string header(HeaderBytes, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(in.gcount()));
    return waveDuration(std::string_view(header));
}

} // namespace brelvan::sound
