#pragma once

#include "app/sound/effects_player.h"
#include "app/sound/fluidsynth_music_device.h"
#include "app/sound/music_loop_timer.h"
#include "core/guide/guide_state.h"
#include "core/settings/program_folder.h"
#include "core/sound/music_player.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace brelvan {
class RandomSource;
}

namespace brelvan::settings {
struct Settings;
}

namespace brelvan::app {

// The program's sound: the effects, the background music with its end-of-track timer, and
// the two volumes. Made once for the run; nothing here touches the sound system until the
// first effect or track plays, so making it costs start-up nothing.
//
//   effects().play("\\cardplac.wav")   returns when the card sound has ended
//   music().startMusic()               a new game: random or chosen track, then the timer
//   music().pauseForMessage() / resumeAfterMessage()   around the guide's speech
//   music().stopMusic()                a tour, music switched off, exit
class SoundSystem : public QObject {
    Q_OBJECT

public:
    // No new music starts while `guide` is on a tour.
    SoundSystem(settings::ProgramFolder folder, const settings::Settings& rules,
                RandomSource& random, const guide::GuideState& guide, QObject* parent = nullptr);
    ~SoundSystem() override;

    EffectsPlayer& effects() { return effects_; }
    sound::MusicPlayer& music() { return music_; }
    bool musicTimerActive() const { return timer_.isActive(); }

    // The two volume bars, 0..100: the effects and the guide's voice share one, the music
    // has the other (sent to the device as a volume word).
    int effectsLevel() const { return effects_.level(); }
    void setEffectsLevel(int level);
    int musicLevel() const { return musicLevel_; }
    void setMusicLevel(int level);

private:
    bool audioOutput();

    std::optional<bool> audioOutput_;
    EffectsPlayer effects_;
    FluidSynthMusicDevice device_;
    MusicLoopTimer timer_;
    sound::MusicPlayer music_;
    int musicLevel_ = 100;
};

} // namespace brelvan::app
