/*
 * Builds the effects player, the FluidSynth device, the loop timer and the music player, and
 * applies the stored music volume. The effects player and the device share one audio-output
 * answer, asked at most once; the volume setters later pass through here to the two players.
 */
#include "app/sound/sound_system.h"

#include "app/sound/sound_outputs.h"
#include "core/settings/settings.h"
#include "core/sound/track_list.h"
#include "core/sound/volume_word.h"

namespace brelvan::app {

// music_ takes device_ and timer_ by reference, which holds only because the header declares both
// before it, so they are built first.
SoundSystem::SoundSystem(settings::ProgramFolder folder, const settings::Settings& rules,
                         RandomSource& random, const guide::GuideState& guide, QObject* parent)
    : QObject(parent)
    , effects_(folder, [this] { return audioOutput(); })
    , device_([this] { return audioOutput(); })
    , timer_([this] { music_.onLoopTimer(); })
    , music_(
          device_, timer_, random, rules,
          [sounds = folder.sounds()] { return sound::listMusicTracks(sounds); },
          [&guide] { return guide.tourRunning(); }) {
    // A stored volume of 0 leaves the device as it is.
    if (rules.options.musicVolume != 0) {
        music_.setMusicVolume(rules.options.musicVolume);
        musicLevel_ = sound::levelFromWord(rules.options.musicVolume);
    }
}

SoundSystem::~SoundSystem() {
    music_.stopMusic();
}

void SoundSystem::setEffectsLevel(int level) {
    effects_.setLevel(level);
}

void SoundSystem::setMusicLevel(int level) {
    // musicLevel_ is read back from the word, so it reports what the device was sent, not the raw
    // level.
    const std::int32_t word = sound::wordFromLevel(level);
    musicLevel_ = sound::levelFromWord(word);
    music_.setMusicVolume(word);
}

bool SoundSystem::audioOutput() {
    // Asked on the first call only; the answer, true or false, is kept for the run.
    if (!audioOutput_) {
        audioOutput_ = hasAudioOutput();
    }
    return *audioOutput_;
}

} // namespace brelvan::app
