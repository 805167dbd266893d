#pragma once

#include "core/sound/effect_mixer.h"
#include "core/sound/sound_conversion.h"

#include <QThread>

namespace brelvan::app {

// The one output stream of the sound effects: a QAudioSink opened at the first effect and
// kept for the run, fed with the core's mix by a thread of its own, so that a busy window
// never starves it. The thread writes what the sound server has room for while anything
// plays and nothing while nothing does; after a while of silence the stream rests
// (suspended). A stream that has failed, or takes nothing while sound waits, is opened again.
class EffectsOutput {
public:
    // What the stream carries: 16-bit samples at this rate and channel count.
    static constexpr sound::MixFormat Format{};

    EffectsOutput();
    ~EffectsOutput();
    EffectsOutput(const EffectsOutput&) = delete;
    EffectsOutput& operator=(const EffectsOutput&) = delete;

    // Starts `sound` (in Format) beside whatever plays, and returns at once.
    void play(sound::MixSound sound);
    // 0..1, for the effects playing and to come.
    void setGain(float gain);

private:
    class Feeder;

    QThread thread_;
    Feeder* feeder_; // lives on thread_ and is deleted there
};

} // namespace brelvan::app
