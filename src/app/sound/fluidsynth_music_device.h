#pragma once

#include "core/sound/music_device.h"

#include <fluidsynth/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <vector>

namespace brelvan::app {

// The MIDI sequencer on FluidSynth with a General MIDI sound font. The synthesiser and its
// sound font are made when the first track opens, not at start-up. Length and position are
// MIDI ticks, whose length the track's header sets. Without an audio output no driver is
// opened: tracks still open, but nothing plays and the position stays at the start.
class FluidSynthMusicDevice : public sound::MusicDevice {
public:
    // Error codes of `open` and `play`.
    enum Error { NoSynthesiser = 1, NotAMidiFile = 2, NoTrackOpen = 3 };

    // `audioOutput` is asked once, when the first track opens. The first sound font of the
    // list that loads is used.
    explicit FluidSynthMusicDevice(
        std::function<bool()> audioOutput,
        std::vector<std::filesystem::path> soundFonts = installedSoundFonts());
    ~FluidSynthMusicDevice() override;
    FluidSynthMusicDevice(const FluidSynthMusicDevice&) = delete;
    FluidSynthMusicDevice& operator=(const FluidSynthMusicDevice&) = delete;

    int open(const std::filesystem::path& track) override;
    int play() override;
    void pause() override;
    void stop() override;
    void close() override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setVolume(sound::StereoVolume volume) override;

    // Debian's General MIDI sound fonts, the best first.
    static std::vector<std::filesystem::path> installedSoundFonts();

private:
    enum class State { Closed, Open, Playing, Paused };

    bool startSynthesiser();
    static int render(void* device, int length, int effectCount, float* effects[], int outputCount,
                      float* outputs[]);

    std::function<bool()> audioOutput_;
    std::vector<std::filesystem::path> soundFonts_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
    bool synthesiserFailed_ = false;
    State state_ = State::Closed;
    std::atomic<float> leftGain_{1.0f};
    std::atomic<float> rightGain_{1.0f};
};

} // namespace brelvan::app
