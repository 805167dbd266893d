#include "app/settings/background_analysis.h"

#include <QtConcurrent/QtConcurrentRun>

namespace brelvan::app {

BackgroundAnalysis::BackgroundAnalysis(Done done, QObject* parent)
    : QObject(parent)
    , done_(std::move(done))
    , watcher_(new QFutureWatcher<std::optional<analysis::Analysis>>(this)) {
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        if (wanted_) {
            wanted_ = false;
            done_(watcher_->result());
        }
    });
}

BackgroundAnalysis::~BackgroundAnalysis() {
    stop();
}

void BackgroundAnalysis::stop() {
    // The worker stops at its next up card; nothing waits for it here.
    stop_.request_stop();
    wanted_ = false;
}

void BackgroundAnalysis::start(const analysis::Rules& rules, long estimateRounds) {
    stop();
    stop_ = std::stop_source();
    wanted_ = true;
    watcher_->setFuture(QtConcurrent::run(
        [rules, estimateRounds, stop = stop_.get_token()]() -> std::optional<analysis::Analysis> {
            return analysis::analyse(rules, stop, estimateRounds);
        }));
}

bool BackgroundAnalysis::running() const {
    // Until the result is handed on: the worker's end is only queued to this thread.
    return wanted_;
}

} // namespace brelvan::app
