#pragma once

#include "core/sound/music_timer.h"

#include <QTimer>

#include <functional>

namespace brelvan::app {

// tmrMidiLoop: once a second while music plays, on the window thread.
class MusicLoopTimer : public sound::MusicTimer {
public:
    explicit MusicLoopTimer(std::function<void()> onTick);

    void start() override;
    void stop() override;
    bool isActive() const { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace brelvan::app
