#include "core/guide/request_queue.h"

#include <algorithm>

namespace brelvan::guide {

void RequestQueue::add(Request request) {
    // Visible from the moment it is asked to show, so that a wait begun before the queue
    // reaches the Show does not end at once.
    if (request.kind == Request::Kind::Show) {
        setVisible(true);
    }
    queued_.push_back(std::move(request));
    if (!current_) {
        startNext();
    }
}

void RequestQueue::stop() {
    queued_.clear();
    if (current_) {
        timer_.cancel();
        const Request stopped = *current_;
        current_.reset();
        performer_.end(stopped);
    }
}

void RequestQueue::startNext() {
    // Requests that take no time run in this loop, not by recursion through finishCurrent.
    if (starting_) {
        return;
    }
    starting_ = true;
    while (!current_ && !queued_.empty()) {
        current_ = std::move(queued_.front());
        queued_.pop_front();
        const int duration = performer_.begin(*current_);
        if (current_->kind == Request::Kind::Hide && !showQueued()) {
            setVisible(false);
        }
        if (duration > 0) {
            timer_.start(duration, [this] { finishCurrent(); });
        } else {
            const Request done = *current_;
            current_.reset();
            performer_.end(done);
        }
    }
    starting_ = false;
}

void RequestQueue::finishCurrent() {
    if (!current_) {
        return;
    }
    const Request done = *current_;
    current_.reset();
    performer_.end(done);
    startNext();
}

bool RequestQueue::showQueued() const {
    return std::any_of(queued_.begin(), queued_.end(),
                       [](const Request& r) { return r.kind == Request::Kind::Show; });
}

void RequestQueue::setVisible(bool visible) {
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    if (visibleChanged_) {
        visibleChanged_(visible);
    }
}

} // namespace brelvan::guide
