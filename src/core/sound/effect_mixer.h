#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace brelvan::sound {

// A sound ready to mix: samples in the mixer's format, -1..1, shared by every voice that
// plays it.
using MixSound = std::shared_ptr<const std::vector<float>>;

// The effects that sound at once, mixed into one stream of 16-bit samples. The output pulls
// what it needs; a voice moves on only as it is pulled, so a sound is never cut or skipped by
// a late reader, and the mixer says when nothing plays so that the output can rest.
class EffectMixer {
public:
    // More voices than this at once drop the oldest: a burst cannot pile up.
    static constexpr std::size_t MostVoices = 8;

    // Starts `sound` from its beginning, beside whatever already plays.
    void start(MixSound sound);
    // Drops every voice.
    void clear() { voices_.clear(); }
    // The volume every voice is mixed at, 0..1; it applies from the next pull on.
    void setGain(float gain);

    bool idle() const { return voices_.empty(); }

    // Fills `out` with the voices summed and clipped, silence after the last one ends, and
    // moves them on; voices that have ended are dropped. The number of samples written: all
    // of `out` while anything plays, none when nothing does.
    std::size_t mix(std::span<std::int16_t> out);

private:
    struct Voice {
        MixSound sound;
        std::size_t position = 0;
    };

    std::vector<Voice> voices_;
    float gain_ = 1.0f;
};

} // namespace brelvan::sound
