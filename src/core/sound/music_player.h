#pragma once

#include "core/sound/music_device.h"
#include "core/sound/music_timer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace brelvan {
class RandomSource;
}

namespace brelvan::settings {
struct Settings;
}

namespace brelvan::sound {

// Decides what the background music does: which track plays next, in random order without
// repeats or the chosen track over and over, when the music pauses for the guide, and that
// nothing new starts while a tour runs. It drives the device and the end-of-track timer it
// is given and reads `Music`, `MusicPause`, `RandomizeTracks` and `MusicFile` from the
// settings record as they stand at each call.
class MusicPlayer {
public:
    using TrackLoader = std::function<std::vector<std::filesystem::path>()>;
    using TourQuery = std::function<bool()>;

    MusicPlayer(MusicDevice& device, MusicTimer& timer, RandomSource& random,
                const settings::Settings& rules, TrackLoader loadTracks, TourQuery tourRunning);

    // A new game, or music switched on: a random track or the chosen one, then the timer.
    // Nothing happens while `Music` is off.
    void startMusic();

    // Closes what was open and plays `track`; the result of the play command (0 = playing).
    // During a tour nothing happens and the result is 0.
    int playMusicFile(const std::filesystem::path& track);
    // Plays a track of the list not yet played in this round of the list, refilling the list
    // when every track has played. A track that cannot be opened stays in the list and the
    // music stays off until something starts it again.
    void playRandomTrack();
    // Also stops the end-of-track timer.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(std::int32_t volumeWord);

    // Around a message spoken by the guide: only when `Music` and `MusicPause` are both on.
    void pauseForMessage();
    void resumeAfterMessage();

    // Each tick of the end-of-track timer: at the end of a track the next one starts.
    void onLoopTimer();

    // The tracks still to play in random mode (the game-options list loader replaces it).
    const std::vector<std::filesystem::path>& trackList() const { return trackList_; }
    void setTrackList(std::vector<std::filesystem::path> tracks);

private:
    bool pausesForMessages() const;
    void closeCurrentTrack();

    MusicDevice& device_;
    MusicTimer& timer_;
    RandomSource& random_;
    const settings::Settings& rules_;
    TrackLoader loadTracks_;
    TourQuery tourRunning_;
    std::vector<std::filesystem::path> trackList_;
};

} // namespace brelvan::sound
