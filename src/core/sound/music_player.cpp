#include "core/sound/music_player.h"

#include "core/model/random_source.h"
#include "core/settings/settings.h"

#include <utility>

namespace brelvan::sound {

namespace fs = std::filesystem;

MusicPlayer::MusicPlayer(MusicDevice& device, MusicTimer& timer, RandomSource& random,
                         const settings::Settings& rules, TrackLoader loadTracks,
                         TourQuery tourRunning)
    : device_(device)
    , timer_(timer)
    , random_(random)
    , rules_(rules)
    , loadTracks_(std::move(loadTracks))
    , tourRunning_(std::move(tourRunning)) {}

void MusicPlayer::startMusic() {
    if (!rules_.options.music) {
        return;
    }
    if (rules_.options.randomizeTracks) {
        playRandomTrack();
    } else {
        playMusicFile(rules_.options.musicFile);
    }
    timer_.start();
}

int MusicPlayer::playMusicFile(const fs::path& track) {
    if (tourRunning_()) {
        return 0;
    }
    closeCurrentTrack();
    // A track that does not open leaves nothing to play; the play command then fails.
    device_.open(track);
    return device_.play();
}

void MusicPlayer::playRandomTrack() {
    if (trackList_.empty() && loadTracks_) {
        trackList_ = loadTracks_();
    }
    if (trackList_.empty() || tourRunning_()) {
        return;
    }
    const int count = static_cast<int>(trackList_.size());
    const auto chosen = trackList_.begin() + (random_.between(1, count) - 1);
    closeCurrentTrack();
    if (device_.open(*chosen) != 0) {
        return;
    }
    device_.play();
    trackList_.erase(chosen);
}

void MusicPlayer::stopMusic() {
    timer_.stop();
    closeCurrentTrack();
}

void MusicPlayer::pauseMusic() {
    device_.pause();
}

void MusicPlayer::resumeMusic() {
    device_.play();
}

void MusicPlayer::setMusicVolume(std::int32_t volumeWord) {
    device_.setVolume(volumeFromWord(volumeWord));
}

void MusicPlayer::pauseForMessage() {
    if (pausesForMessages()) {
        pauseMusic();
    }
}

void MusicPlayer::resumeAfterMessage() {
    if (pausesForMessages()) {
        resumeMusic();
    }
}

void MusicPlayer::onLoopTimer() {
    const std::int64_t length = device_.length();
    if (length == 0) {
        return;
    }
    const std::int64_t position = device_.position();
    // The end is where the ratio reaches 1 exactly, in single precision.
    if (static_cast<float>(position) / static_cast<float>(length) != 1.0f) {
        return;
    }
    if (rules_.options.randomizeTracks) {
        playRandomTrack();
    } else {
        playMusicFile(rules_.options.musicFile);
    }
}

void MusicPlayer::setTrackList(std::vector<fs::path> tracks) {
    trackList_ = std::move(tracks);
}

bool MusicPlayer::pausesForMessages() const {
    return rules_.options.music && rules_.options.musicPause;
}

void MusicPlayer::closeCurrentTrack() {
    device_.stop();
    device_.close();
}

} // namespace brelvan::sound
