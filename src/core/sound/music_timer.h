#pragma once

namespace brelvan::sound {

// The once-a-second timer that looks for the end of a track (the table window's
// tmrMidiLoop); it calls MusicPlayer::onLoopTimer while it runs.
class MusicTimer {
public:
    virtual ~MusicTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace brelvan::sound
