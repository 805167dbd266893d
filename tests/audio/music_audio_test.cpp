#include "app/sound/fluidsynth_music_device.h"
#include "app/sound/sound_system.h"
#include "core/model/random_source.h"
#include "core/settings/settings.h"
#include "fake_guide.h"
#include "pulse_server.h"
#include "temp_folder.h"

#include <QDeadlineTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace brelvan::app {
namespace {

namespace fs = std::filesystem;

// A one-bar track of four quarter notes at 120 beats a minute: two seconds.
void writeShortTrack(const fs::path& file, int firstNote) {
    std::string events = std::string("\x00\xC0\x00", 3);
    for (int i = 0; i < 4; ++i) {
        events += std::string("\x00\x90", 2) + char(firstNote + 2 * i) + char(100);
        events += std::string("\x83\x60\x80", 3) + char(firstNote + 2 * i) + char(0);
    }
    events += std::string("\x00\xFF\x2F\x00", 4);
    std::string data("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
    const auto size = static_cast<std::uint32_t>(events.size());
    data += "MTrk";
    for (int shift : {24, 16, 8, 0}) {
        data += char((size >> shift) & 0xFF);
    }
    std::ofstream(file, std::ios::binary) << data << events;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired()) {
        QTest::qWait(50);
    }
    return condition();
}

class MusicAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::soundServer->running()) {
            GTEST_SKIP() << test::soundServer->why().toStdString();
        }
        fs::create_directories(folder / "Sounds");
        rules.options.music = true;
        rules.options.musicPause = true;
    }

    test::TempFolder folder;
    settings::Settings rules;
    StandardRandom random{7};
    FakeGuide guide;
};

TEST_F(MusicAudioTest, TheDefaultTrackIsHeard) {
    fs::copy_file(fs::path(BRELVAN_SHIPPED_SOUNDS) / "Echoes.mid", folder / "Sounds/Echoes.mid");
    rules.options.randomizeTracks = false;
    rules.options.musicFile = folder / "Sounds/Echoes.mid";
    SoundSystem sound(settings::ProgramFolder(folder.path()), rules, random, guide);

    const QString recording = QString::fromStdString((folder / "music.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording));
    sound.music().startMusic();
    EXPECT_TRUE(sound.musicTimerActive());
    QTest::qWait(4000);
    test::soundServer->stopRecording();
    sound.music().stopMusic();
    EXPECT_FALSE(sound.musicTimerActive());

    const test::SoundMeasure heard = test::measureSound(recording);
    EXPECT_GT(heard.seconds, 2.0);
    EXPECT_GT(heard.rms, 0.003) << "the output stayed silent";
}

TEST_F(MusicAudioTest, TheMusicVolumeReachesTheOutput) {
    fs::copy_file(fs::path(BRELVAN_SHIPPED_SOUNDS) / "Echoes.mid", folder / "Sounds/Echoes.mid");
    rules.options.randomizeTracks = false;
    rules.options.musicFile = folder / "Sounds/Echoes.mid";
    SoundSystem sound(settings::ProgramFolder(folder.path()), rules, random, guide);
    sound.setMusicLevel(0);
    EXPECT_EQ(sound.musicLevel(), 0);

    const QString recording = QString::fromStdString((folder / "muted.wav").string());
    ASSERT_TRUE(test::soundServer->startRecording(recording));
    sound.music().startMusic();
    QTest::qWait(3000);
    test::soundServer->stopRecording();
    EXPECT_LT(test::measureSound(recording).rms, 0.0005) << "music at level 0 is silent";
}

TEST_F(MusicAudioTest, PauseHoldsThePlaceAndPlayGoesOn) {
    writeShortTrack(folder / "Sounds/Short.mid", 60);
    FluidSynthMusicDevice device([] { return true; });
    ASSERT_EQ(device.open(folder / "Sounds/Short.mid"), 0);
    ASSERT_EQ(device.play(), 0);
    ASSERT_TRUE(waitFor([&] { return device.position() > 300; }, 5000));
    EXPECT_EQ(device.length(), 1920) << "four quarter notes of 480 ticks";

    device.pause();
    const std::int64_t held = device.position();
    QTest::qWait(500);
    EXPECT_EQ(device.position(), held);
    EXPECT_LT(held, device.length());

    device.play();
    ASSERT_TRUE(waitFor([&] { return device.position() == device.length(); }, 5000))
        << "the track plays out to its length";
    device.close();
    EXPECT_EQ(device.length(), 0);
}

TEST_F(MusicAudioTest, RandomPlayMovesOnAtTheEndOfEachTrack) {
    writeShortTrack(folder / "Sounds/One.mid", 60);
    writeShortTrack(folder / "Sounds/Two.mid", 67);
    rules.options.randomizeTracks = true;
    SoundSystem sound(settings::ProgramFolder(folder.path()), rules, random, guide);

    sound.music().startMusic();
    EXPECT_EQ(sound.music().trackList().size(), 1u);
    // Two seconds of track, then the once-a-second timer starts the other one.
    EXPECT_TRUE(waitFor([&] { return sound.music().trackList().empty(); }, 8000));
}

TEST_F(MusicAudioTest, AFileThatIsNoMidiDoesNotOpen) {
    folder.write("Sounds/Broken.mid", "not music");
    FluidSynthMusicDevice device([] { return true; });
    EXPECT_NE(device.open(folder / "Sounds/Broken.mid"), 0);
    EXPECT_NE(device.open(folder / "Sounds/Missing.mid"), 0);
    EXPECT_NE(device.play(), 0);
    EXPECT_EQ(device.length(), 0);
}

TEST_F(MusicAudioTest, WithoutAnOutputATrackOpensButDoesNotMove) {
    writeShortTrack(folder / "Sounds/Short.mid", 60);
    FluidSynthMusicDevice device([] { return false; });
    ASSERT_EQ(device.open(folder / "Sounds/Short.mid"), 0);
    EXPECT_EQ(device.play(), 0);
    QTest::qWait(300);
    EXPECT_EQ(device.position(), 0);
}

TEST_F(MusicAudioTest, WithoutASoundFontNothingOpens) {
    writeShortTrack(folder / "Sounds/Short.mid", 60);
    FluidSynthMusicDevice device([] { return true; }, {folder / "none.sf2"});
    EXPECT_EQ(device.open(folder / "Sounds/Short.mid"), FluidSynthMusicDevice::NoSynthesiser);
}

} // namespace
} // namespace brelvan::app
