/*
 * Tests MusicPlayer against a fake device and a fake timer. The player reads its switches from the
 * Settings it shares with the fixture, loads the track folder through a callback, and asks a
 * second callback whether a tour is running. Each track is started as stop, close, open, play. On
 * each tick, the loop timer compares the open track's position with its length and at the end
 * starts the next random pick or restarts the fixed track. Tests change rules and tourRunning
 * between calls to steer the player.
 */
#include "core/sound/music_player.h"

#include "core/settings/settings.h"
#include "stacked_random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace brelvan::sound {
namespace {

namespace fs = std::filesystem;

// Records every command as the words a sequencer would be sent, and plays a track to its end
// when the test says so.
class FakeMusicDevice : public MusicDevice {
public:
    // Logs the command, then refuses any file named in unopenable with a nonzero code and leaves
    // the track state alone; every track that opens reports a length of 1920 at position 0.
    int open(const fs::path& track) override {
        commands.push_back("open " + track.filename().string());
        if (unopenable.contains(track.filename().string())) {
            return 263;
        }
        openTrack = track;
        trackLength = 1920;
        trackPosition = 0;
        return 0;
    }
    int play() override {
        commands.push_back("play");
        return openTrack.empty() ? 263 : 0;
    }
    void pause() override { commands.push_back("pause"); }
    void stop() override {
        commands.push_back("stop");
        trackPosition = 0;
    }
    void close() override {
        commands.push_back("close");
        openTrack.clear();
        trackLength = 0;
        trackPosition = 0;
    }
    std::int64_t length() const override { return trackLength; }
    std::int64_t position() const override { return trackPosition; }
    void setVolume(StereoVolume volume) override { volumes.push_back(volume); }

    // Moves the position up to the length, which the loop timer takes as the end of the track.
    void playToEnd() { trackPosition = trackLength; }
    // Returns the commands logged since the last call and starts a fresh log, so each check sees
    // only the commands of its own step.
    std::vector<std::string> takeCommands() { return std::exchange(commands, {}); }

    std::vector<std::string> commands;
    std::vector<StereoVolume> volumes;
    std::set<std::string> unopenable;
    fs::path openTrack;
    std::int64_t trackLength = 0;
    std::int64_t trackPosition = 0;
};

class FakeTimer : public MusicTimer {
public:
    void start() override { running = true; }
    void stop() override { running = false; }
    bool running = false;
};

class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() {
        rules.options.music = true;
        rules.options.musicPause = true;
        rules.options.randomizeTracks = true;
        rules.options.musicFile = "/music/Echoes.mid";
    }

    std::string openedTrack() const { return device.openTrack.filename().string(); }

    FakeMusicDevice device;
    FakeTimer timer;
    test::StackedRandom random;
    settings::Settings rules;
    // The loader callback returns this vector; a test can change it before the first load.
    std::vector<fs::path> folder{"/music/Echoes.mid", "/music/Harbour.mid", "/music/Lanterns.mid"};
    int loads = 0;
    bool tourRunning = false;
    // Members are built in declaration order, so device, timer, random, rules, folder and the
    // counters all exist before the player that refers to them.
    MusicPlayer player{device,
                       timer,
                       random,
                       rules,
                       [this] {
                           // Counts folder loads so tests can tell when the track list was
                           // refilled.
                           ++loads;
                           return folder;
                       },
                       [this] { return tourRunning; }};
};

TEST_F(MusicPlayerTest, RandomModePlaysEveryTrackOnceThenRefills) {
    player.startMusic();
    EXPECT_TRUE(timer.running);
    std::set<std::string> played{openedTrack()};
    // Two track ends play the two tracks still in the list, so the three opened tracks cover the
    // folder with no repeat.
    for (int end = 0; end < 2; ++end) {
        device.playToEnd();
        player.onLoopTimer();
        played.insert(openedTrack());
    }
    EXPECT_EQ(played, (std::set<std::string>{"Echoes.mid", "Harbour.mid", "Lanterns.mid"}));
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(player.trackList().empty());

    // The list is empty at this end, so the folder is loaded again and one of its three tracks is
    // taken, leaving two.
    device.playToEnd();
    player.onLoopTimer();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(player.trackList().size(), 2u);
}

TEST_F(MusicPlayerTest, RandomPickUsesTheWholeRangeOfTheList) {
    // Int(count * r + 1): the lowest and the highest number pick the first and the last track.
    random.queue(0.0);
    player.playRandomTrack();
    EXPECT_EQ(openedTrack(), "Echoes.mid");
    // With three tracks, 3 times 0.999999 plus 1 is 3.999997, whose integer part 3 picks the last
    // track. Picked tracks leave the list, so only Harbour remains.
    random.queue(0.999999);
    player.playRandomTrack();
    EXPECT_EQ(openedTrack(), "Lanterns.mid");
    EXPECT_EQ(player.trackList(), (std::vector<fs::path>{"/music/Harbour.mid"}));
}

TEST_F(MusicPlayerTest, EachTrackClosesWhatWasOpenBeforeItOpens) {
    // 3 times 0.5 plus 1 is 2.5, which picks the second track, Harbour.
    random.queue(0.5);
    player.playRandomTrack();
    // stop and close are sent even though no track was open before.
    EXPECT_EQ(device.takeCommands(),
              (std::vector<std::string>{"stop", "close", "open Harbour.mid", "play"}));
    // A named track goes through the same four steps.
    EXPECT_EQ(player.playMusicFile("/music/Echoes.mid"), 0);
    EXPECT_EQ(device.takeCommands(),
              (std::vector<std::string>{"stop", "close", "open Echoes.mid", "play"}));
}

TEST_F(MusicPlayerTest, FixedModeRestartsItsTrackAtTheEnd) {
    rules.options.randomizeTracks = false;
    player.startMusic();
    EXPECT_EQ(openedTrack(), "Echoes.mid");
    device.takeCommands();

    // One short of the length of 1920 still counts as playing.
    device.trackPosition = 1919;
    player.onLoopTimer();
    EXPECT_TRUE(device.takeCommands().empty()) << "not yet at the end";

    device.playToEnd();
    player.onLoopTimer();
    EXPECT_EQ(device.takeCommands(),
              (std::vector<std::string>{"stop", "close", "open Echoes.mid", "play"}));
    // The fixed track comes from rules.options.musicFile, so the folder is never loaded.
    EXPECT_EQ(loads, 0);
}

TEST_F(MusicPlayerTest, NothingStartsWithMusicOff) {
    rules.options.music = false;
    player.startMusic();
    EXPECT_TRUE(device.commands.empty());
    EXPECT_FALSE(timer.running);
}

TEST_F(MusicPlayerTest, PauseAroundAMessageFollowsBothSwitches) {
    struct Case {
        bool music;
        bool musicPause;
        std::vector<std::string> commands;
    };
    // Only with both switches on does a message pause the music and resume it afterwards; every
    // other case sends nothing.
    const std::vector<Case> cases{
        {true, true, {"pause", "play"}},
        {true, false, {}},
        {false, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        rules.options.music = c.music;
        rules.options.musicPause = c.musicPause;
        device.takeCommands();
        player.pauseForMessage();
        player.resumeAfterMessage();
        EXPECT_EQ(device.takeCommands(), c.commands)
            << "Music " << c.music << ", MusicPause " << c.musicPause;
    }
}

TEST_F(MusicPlayerTest, NoNewTrackDuringATour) {
    player.startMusic();
    device.takeCommands();
    // With a tour running, a track end, a named file, a random pick and a fixed-mode restart all
    // send nothing, and playMusicFile still returns 0.
    tourRunning = true;

    device.playToEnd();
    player.onLoopTimer();
    EXPECT_EQ(player.playMusicFile("/music/Echoes.mid"), 0);
    player.playRandomTrack();
    rules.options.randomizeTracks = false;
    player.onLoopTimer();
    EXPECT_TRUE(device.takeCommands().empty());

    tourRunning = false;
    player.onLoopTimer();
    // Once the tour is over, the next tick restarts the fixed track with four commands, because
    // randomizeTracks was turned off.
    EXPECT_EQ(device.takeCommands().size(), 4u);
}

TEST_F(MusicPlayerTest, ATrackThatDoesNotOpenIsSkippedAndStaysInTheList) {
    device.unopenable = {"Harbour.mid"};
    random.queue(0.5);
    player.playRandomTrack();
    EXPECT_EQ(device.takeCommands(),
              (std::vector<std::string>{"stop", "close", "open Harbour.mid"}));
    EXPECT_EQ(player.trackList().size(), 3u);

    // The music stays off: the timer finds no track and waits.
    player.onLoopTimer();
    EXPECT_TRUE(device.takeCommands().empty());

    random.queue(0.0);
    // 0.0 picks the first track, which does open.
    player.playRandomTrack();
    EXPECT_EQ(openedTrack(), "Echoes.mid");
}

TEST_F(MusicPlayerTest, AFixedTrackThatDoesNotOpenDoesNotPlay) {
    device.unopenable = {"Echoes.mid"};
    rules.options.randomizeTracks = false;
    player.startMusic();
    // The device's nonzero code is passed back to the caller.
    EXPECT_NE(player.playMusicFile(rules.options.musicFile), 0);
    // The timer keeps running even though the track failed to open.
    EXPECT_TRUE(timer.running);
    device.takeCommands();
    player.onLoopTimer();
    EXPECT_TRUE(device.takeCommands().empty());
}

TEST_F(MusicPlayerTest, AnEmptyFolderPlaysNothing) {
    folder.clear();
    player.startMusic();
    EXPECT_TRUE(device.commands.empty());
    // The folder is loaded once and, being empty, gives nothing to open.
    EXPECT_EQ(loads, 1);
    player.onLoopTimer();
    EXPECT_EQ(loads, 1) << "no track open, so the timer asks for none";
}

TEST_F(MusicPlayerTest, StopClosesTheTrackAndTheTimer) {
    player.startMusic();
    device.takeCommands();
    player.stopMusic();
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(device.takeCommands(), (std::vector<std::string>{"stop", "close"}));
}

TEST_F(MusicPlayerTest, VolumeWordReachesTheDeviceAsTwoChannels) {
    // The word 0x8000FFFF is split in two: the low word 0xFFFF gives 65535 for the first channel
    // and the high word 0x8000 gives 32768 for the second.
    player.setMusicVolume(static_cast<std::int32_t>(0x8000FFFFu));
    ASSERT_EQ(device.volumes.size(), 1u);
    EXPECT_EQ(device.volumes[0], (StereoVolume{65535, 32768}));
}

} // namespace
} // namespace brelvan::sound
