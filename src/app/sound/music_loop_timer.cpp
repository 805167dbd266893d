/*
 * Runs the given callback once a second through a Qt timer, between start and stop.
 */
#include "app/sound/music_loop_timer.h"

namespace brelvan::app {

MusicLoopTimer::MusicLoopTimer(std::function<void()> onTick) {
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
}

void MusicLoopTimer::start() {
    timer_.start();
}

void MusicLoopTimer::stop() {
    timer_.stop();
}

} // namespace brelvan::app
