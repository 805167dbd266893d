#include "app/sound/fluidsynth_music_device.h"

#include <fluidsynth.h>

#include <algorithm>
#include <system_error>

namespace brelvan::app {

namespace fs = std::filesystem;

namespace {

// The synthesiser's own level, chosen so that the music sits under the effects.
constexpr double SynthGain = 0.6;

} // namespace

FluidSynthMusicDevice::FluidSynthMusicDevice(std::function<bool()> audioOutput,
                                             std::vector<fs::path> soundFonts)
    : audioOutput_(std::move(audioOutput))
    , soundFonts_(std::move(soundFonts)) {}

FluidSynthMusicDevice::~FluidSynthMusicDevice() {
    close();
    // The driver goes first: it calls into the synthesiser until it is gone.
    if (driver_ != nullptr) {
        delete_fluid_audio_driver(driver_);
    }
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
    }
    if (settings_ != nullptr) {
        delete_fluid_settings(settings_);
    }
}

std::vector<fs::path> FluidSynthMusicDevice::soundFonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
            "/usr/share/sounds/sf2/default-GM.sf2"};
}

int FluidSynthMusicDevice::open(const fs::path& track) {
    close();
    if (!startSynthesiser()) {
        return NoSynthesiser;
    }
    const std::string file = track.string();
    if (!fluid_is_midifile(file.c_str())) {
        return NotAMidiFile;
    }
    player_ = new_fluid_player(synth_);
    if (player_ == nullptr || fluid_player_add(player_, file.c_str()) != FLUID_OK) {
        close();
        return NotAMidiFile;
    }
    state_ = State::Open;
    return 0;
}

int FluidSynthMusicDevice::play() {
    if (player_ == nullptr) {
        return NoTrackOpen;
    }
    // Playing again what plays, or what has played out, would start it over.
    if (state_ == State::Playing) {
        return 0;
    }
    fluid_player_play(player_);
    state_ = State::Playing;
    return 0;
}

// This FluidSynth's player has no pause: stopping it keeps its place, and playing goes on
// from there. The notes that sound are released so that nothing hangs on.
void FluidSynthMusicDevice::pause() {
    if (state_ != State::Playing || fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
        return;
    }
    fluid_player_stop(player_);
    fluid_synth_all_notes_off(synth_, -1);
    state_ = State::Paused;
}

void FluidSynthMusicDevice::stop() {
    if (player_ == nullptr) {
        return;
    }
    fluid_player_stop(player_);
    fluid_synth_all_notes_off(synth_, -1);
    fluid_player_seek(player_, 0);
    state_ = State::Open;
}

void FluidSynthMusicDevice::close() {
    if (player_ != nullptr) {
        fluid_player_stop(player_);
        fluid_synth_all_notes_off(synth_, -1);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    state_ = State::Closed;
}

std::int64_t FluidSynthMusicDevice::length() const {
    return player_ != nullptr ? fluid_player_get_total_ticks(player_) : 0;
}

std::int64_t FluidSynthMusicDevice::position() const {
    if (player_ == nullptr) {
        return 0;
    }
    // A track that has played out reports exactly its length, as the end of a track is known
    // by that; the player's own count runs on a little past the last event.
    const std::int64_t total = length();
    if (state_ == State::Playing && fluid_player_get_status(player_) == FLUID_PLAYER_DONE) {
        return total;
    }
    const std::int64_t current = fluid_player_get_current_tick(player_);
    return total > 0 ? std::min(current, total) : current;
}

void FluidSynthMusicDevice::setVolume(sound::StereoVolume volume) {
    leftGain_ = static_cast<float>(volume.left) / 65535.0f;
    rightGain_ = static_cast<float>(volume.right) / 65535.0f;
}

bool FluidSynthMusicDevice::startSynthesiser() {
    if (synth_ != nullptr || synthesiserFailed_) {
        return synth_ != nullptr;
    }
    synthesiserFailed_ = true;
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        return false;
    }
    fluid_settings_setnum(settings_, "synth.gain", SynthGain);
    // Samples are read as the tracks ask for them: the first track starts without reading the
    // whole sound font.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        return false;
    }
    bool loaded = false;
    for (const fs::path& font : soundFonts_) {
        std::error_code error;
        if (fs::is_regular_file(font, error) &&
            fluid_synth_sfload(synth_, font.string().c_str(), 1) != FLUID_FAILED) {
            loaded = true;
            break;
        }
    }
    if (!loaded) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
        return false;
    }
    if (audioOutput_ && audioOutput_()) {
        for (const char* driver : {"pulseaudio", "alsa"}) {
            fluid_settings_setstr(settings_, "audio.driver", driver);
            driver_ = new_fluid_audio_driver2(settings_, &FluidSynthMusicDevice::render, this);
            if (driver_ != nullptr) {
                break;
            }
        }
    }
    synthesiserFailed_ = false;
    return true;
}

// Runs on the driver's thread: the synthesiser renders, and each channel is scaled by its
// volume.
int FluidSynthMusicDevice::render(void* device, int length, int effectCount, float* effects[],
                                  int outputCount, float* outputs[]) {
    auto* self = static_cast<FluidSynthMusicDevice*>(device);
    const int result =
        effects == nullptr
            ? fluid_synth_process(self->synth_, length, outputCount, outputs, outputCount, outputs)
            : fluid_synth_process(self->synth_, length, effectCount, effects, outputCount, outputs);
    const float gains[2] = {self->leftGain_, self->rightGain_};
    for (int channel = 0; channel < outputCount; ++channel) {
        const float gain = gains[channel % 2];
        for (int i = 0; i < length; ++i) {
            outputs[channel][i] *= gain;
        }
    }
    return result;
}

} // namespace brelvan::app
