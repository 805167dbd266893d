/*
 * Checks decodeWave, which turns wave bytes into a WaveSound of float samples, and readWave, which
 * decodes a file read up to a byte limit. Files are built by hand with little-endian chunk
 * helpers, plus a format tag, the extensible format chunk and raw float bytes. The cases cover the
 * duration of decoded samples, each sample encoding scaled to floats, and the inputs that give no
 * sound at all.
 */
#include "core/sound/wave_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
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
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

// tag is the format code: 1 for integer PCM by default, 3 for IEEE float, and 2 in the ADPCM case,
// which decodeWave must refuse.
std::string format(int channels, int rate, int bits, int tag = 1) {
    const int blockAlign = channels * bits / 8;
    return chunk("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * blockAlign, 4) +
                             le(blockAlign, 2) + le(bits, 2));
}

// The extensible format chunk, whose sub-format names the encoding.
std::string extensibleFormat(int channels, int rate, int bits, int subFormat) {
    const int blockAlign = channels * bits / 8;
    // After the usual fields come an extension size of 22, the valid bits, a channel mask of 3 and
    // a sub-format whose first two bytes carry the encoding code. The other 14 sub-format bytes
    // are filler.
    return chunk("fmt ", le(0xFFFE, 2) + le(channels, 2) + le(rate, 4) + le(rate * blockAlign, 4) +
                             le(blockAlign, 2) + le(bits, 2) + le(22, 2) + le(bits, 2) + le(3, 4) +
                             le(subFormat, 2) + std::string(14, '\x11'));
}

std::string wave(const std::vector<std::string>& chunks) {
    std::string body = "WAVE";
    for (const std::string& c : chunks) {
        body += c;
    }
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string floatBytes(float value) {
    std::uint32_t raw = 0;
    // memcpy copies the float's bit pattern without breaking aliasing rules, then le writes it
    // little-endian.
    std::memcpy(&raw, &value, sizeof raw);
    return le(raw, 4);
}

TEST(WaveFileTest, LengthFromTheSamples) {
    struct Case {
        const char* what;
        std::string file;
        std::optional<milliseconds> duration;
    };
    const std::string second16Mono(44100, '\0');
    // Here the length comes from the samples present. A file cut to its 44 header bytes plus 4410
    // data bytes lasts 100 ms, although its data chunk declares 44100.
    const std::vector<Case> cases{
        {"mono 22,050 Hz", wave({format(1, 22050, 16), chunk("data", second16Mono)}),
         milliseconds(1000)},
        {"stereo 44,100 Hz, a quarter second",
         wave({format(2, 44100, 16), chunk("data", std::string(44100, '\0'))}), milliseconds(250)},
        {"other chunks first, one of odd length",
         wave({chunk("LIST", "abc"), format(1, 22050, 16), chunk("fact", "1234"),
               chunk("data", std::string(4410, '\0'))}),
         milliseconds(100)},
        {"data cut short plays what it holds",
         wave({format(1, 22050, 16), chunk("data", second16Mono)}).substr(0, 44 + 4410),
         milliseconds(100)},
        {"not a wave file", "MThd and more than twelve bytes", std::nullopt},
        {"data before its format", wave({chunk("data", second16Mono), format(1, 22050, 16)}),
         std::nullopt},
        {"no data chunk", wave({format(1, 22050, 16)}), std::nullopt},
        {"no samples", wave({format(1, 22050, 16), chunk("data", "")}), std::nullopt},
        {"cut short", wave({format(1, 22050, 16)}).substr(0, 26), std::nullopt},
        {"compressed (ADPCM)", wave({format(1, 22050, 4, 2), chunk("data", second16Mono)}),
         std::nullopt},
        {"no channels", wave({format(0, 22050, 16), chunk("data", second16Mono)}), std::nullopt},
        {"no rate", wave({format(1, 0, 16), chunk("data", second16Mono)}), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WaveSound> sound = decodeWave(std::string_view(c.file));
        EXPECT_EQ(sound ? std::optional(sound->duration()) : std::nullopt, c.duration) << c.what;
    }
}

TEST(WaveFileTest, SamplesOfEveryEncoding) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<float> samples;
    };
    // Integers scale by their full range. Unsigned 8-bit 0xC0 is (192 - 128) / 128 = 0.5, and
    // 16-bit 0x4000 is 16384 / 32768 = 0.5. 24-bit 0xC00000 is negative: -0x400000 / 0x800000 =
    // -0.5. The most negative code of each size gives exactly -1.
    const std::vector<Case> cases{
        {"8-bit samples are unsigned",
         wave({format(1, 8000, 8), chunk("data", std::string("\x80\xC0\x00\xFF", 4))}),
         {0.0f, 0.5f, -1.0f, 127.0f / 128}},
        {"16-bit",
         wave({format(1, 8000, 16), chunk("data", le(0x4000, 2) + le(0x8000, 2))}),
         {0.5f, -1.0f}},
        {"24-bit",
         wave({format(1, 8000, 24), chunk("data", le(0xC00000, 3) + le(0x400000, 3))}),
         {-0.5f, 0.5f}},
        {"32-bit", wave({format(1, 8000, 32), chunk("data", le(0x40000000, 4))}), {0.5f}},
        {"32-bit float",
         wave({format(1, 8000, 32, 3), chunk("data", floatBytes(0.25f) + floatBytes(-0.75f))}),
         {0.25f, -0.75f}},
        {"extensible, integer",
         wave({extensibleFormat(2, 8000, 16, 1), chunk("data", le(0x2000, 2) + le(0xE000, 2))}),
         {0.25f, -0.25f}},
        {"extensible, float",
         wave({extensibleFormat(1, 8000, 32, 3), chunk("data", floatBytes(0.125f))}),
         {0.125f}},
        {"a frame cut in half is left out",
         wave({format(2, 8000, 16), chunk("data", le(0x4000, 2) + le(0x4000, 2) + "x")}),
         {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const std::optional<WaveSound> sound = decodeWave(std::string_view(c.file));
        ASSERT_TRUE(sound) << c.what;
        // Samples compare exactly, because each expected value is a power-of-two fraction that a
        // float holds without error. In the last case the 5-byte data chunk holds one 4-byte
        // stereo frame and a stray byte, which is dropped.
        EXPECT_EQ(sound->samples, c.samples) << c.what;
    }
}

TEST(WaveFileTest, ReadsAFileUpToItsLimit) {
    test::TempFolder folder;
    const auto file = folder.write(
        "long.wav", wave({format(1, 22050, 16), chunk("data", std::string(441000, '\0'))}));
    // The limit counts bytes of the whole file. 44 + 44100 covers the header and one second of
    // 22050 Hz mono 16-bit data, so the sound stops at 1000 ms, while 1 << 20 takes in all 441000
    // data bytes, 10 s.
    EXPECT_EQ(readWave(file, 1 << 20)->duration(), milliseconds(10000));
    EXPECT_EQ(readWave(file, 44 + 44100)->duration(), milliseconds(1000));
    EXPECT_EQ(readWave(folder / "missing.wav", 1 << 20), std::nullopt);
}

} // namespace
} // namespace brelvan::sound
