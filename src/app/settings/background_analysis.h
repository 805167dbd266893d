#pragma once

#include "core/analysis/analyser.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>

namespace brelvan::app {

// The analyser run on a worker thread, so that a window never waits for it. Starting again
// stops the run before it, and only the last run's result is handed on; going away stops the
// run without waiting for it.
class BackgroundAnalysis : public QObject {
public:
    using Done = std::function<void(const std::optional<analysis::Analysis>&)>;

    BackgroundAnalysis(Done done, QObject* parent);
    ~BackgroundAnalysis() override;

    // `estimateRounds` measure the rules the exact figures leave out; 0 leaves them out.
    void start(const analysis::Rules& rules, long estimateRounds);
    // Stops the run under way; its result is not handed on.
    void stop();
    // Whether a run's result is still to be handed on.
    bool running() const;

private:
    Done done_;
    std::stop_source stop_;
    bool wanted_ = false;
    QFutureWatcher<std::optional<analysis::Analysis>>* watcher_;
};

} // namespace brelvan::app
