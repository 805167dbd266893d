#pragma once

#include "core/sound/volume_word.h"

#include <cstdint>
#include <filesystem>

namespace brelvan::sound {

// A MIDI sequencer with one track open at a time (the track the program calls "midi"). Length
// and position come in one unit, so that their ratio tells how far the track has played; a
// track that has played to its end reports a position equal to its length.
class MusicDevice {
public:
    virtual ~MusicDevice() = default;

    // 0 when the track is open; anything else is the device's error code.
    virtual int open(const std::filesystem::path& track) = 0;
    // Plays the open track from where it stands; 0 on success.
    virtual int play() = 0;
    // Holds the track where it is, for `play` to go on from there.
    virtual void pause() = 0;
    // Stops and goes back to the start of the track.
    virtual void stop() = 0;
    virtual void close() = 0;
    // 0 when no track is open.
    virtual std::int64_t length() const = 0;
    virtual std::int64_t position() const = 0;
    virtual void setVolume(StereoVolume volume) = 0;
};

} // namespace brelvan::sound
