/*
 * Checks waveDuration, which gives a wave file's length from bytes in memory or from a file path,
 * and nothing for files it cannot read. The helpers build RIFF files by hand. le writes
 * little-endian integers, chunk frames a body with its id, size and pad byte, format writes a PCM
 * format chunk, and wave wraps chunks in the RIFF header. That way each case states only the parts
 * that matter to it.
 */
#include "core/sound/wave_duration.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brelvan::sound {
namespace {

using std::chrono::milliseconds;

std::string le(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string chunk(const std::string& id, const std::string& body) {
    // A body of odd length gets one zero pad byte after it, while the size field still holds the
    // unpadded length.
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string format(int channels, int rate, int bits) {
    const int blockAlign = channels * bits / 8;
    return chunk("fmt ", le(1, 2) + le(channels, 2) + le(rate, 4) + le(rate * blockAlign, 4) +
                             le(blockAlign, 2) + le(bits, 2));
}

std::string wave(const std::vector<std::string>& chunks) {
    std::string body = "WAVE";
    for (const std::string& c : chunks) {
        body += c;
    }
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(WaveDurationTest, LengthFromTheHeader) {
    struct Case {
        const char* what;
        std::string file;
        std::optional<milliseconds> duration;
    };
    const std::string second16Mono(44100, '\0');
    // Durations follow from bytes per second. Mono 16-bit at 22050 Hz is 44100 bytes a second, so
    // 44100 bytes last 1000 ms. Stereo 16-bit at 44100 Hz is 176400, so the same bytes last 250
    // ms. Cutting at 26 keeps the 12-byte RIFF header, the 8-byte chunk header and only 6 bytes of
    // the format body.
    const std::vector<Case> cases{
        {"mono 22,050 Hz", wave({format(1, 22050, 16), chunk("data", second16Mono)}),
         milliseconds(1000)},
        {"stereo 44,100 Hz, a quarter second",
         wave({format(2, 44100, 16), chunk("data", std::string(44100, '\0'))}), milliseconds(250)},
        {"other chunks first, one of odd length",
         wave({chunk("LIST", "abc"), format(1, 22050, 16), chunk("fact", "1234"),
               chunk("data", std::string(4410, '\0'))}),
         milliseconds(100)},
        {"not a wave file", "MThd and more than twelve bytes", std::nullopt},
        {"data before its format", wave({chunk("data", second16Mono), format(1, 22050, 16)}),
         std::nullopt},
        {"no data chunk", wave({format(1, 22050, 16)}), std::nullopt},
        {"cut short", wave({format(1, 22050, 16)}).substr(0, 26), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(waveDuration(std::string_view(c.file)), c.duration) << c.what;
    }
}

TEST(WaveDurationTest, ReadsOnlyTheHeaderOfAFile) {
    test::TempFolder folder;
    const auto file = folder.write(
        "long.wav", wave({format(1, 22050, 16), chunk("data", std::string(441000, 'x'))}));
    EXPECT_EQ(waveDuration(file), milliseconds(10000));
    EXPECT_EQ(waveDuration(folder / "missing.wav"), std::nullopt);
}

} // namespace
} // namespace brelvan::sound
