#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace brelvan::guide {

struct Request {
    enum class Kind { Show, Hide, Play, Speak, GestureAt, MoveTo };
    Kind kind = Kind::Show;
    std::string text; // the animation of Play, the words of Speak
    int x = 0;
    int y = 0;

    bool operator==(const Request&) const = default;
};

// Calls back once after a number of milliseconds; the window's timer, or a test's hand.
class RequestTimer {
public:
    virtual ~RequestTimer() = default;
    virtual void start(int milliseconds, std::function<void()> elapsed) = 0;
    virtual void cancel() = 0;
};

// What carries a request out on the screen and the speakers.
class Performer {
public:
    virtual ~Performer() = default;
    // Starts the request; returns how long it takes in milliseconds (0: done at once).
    virtual int begin(const Request& request) = 0;
    // The request's time is up (or it was stopped): leave it in its resting state.
    virtual void end(const Request& request) = 0;
};

// The character's queue: one request at a time, in the order given.
class RequestQueue {
public:
    RequestQueue(RequestTimer& timer, Performer& performer)
        : timer_(timer)
        , performer_(performer) {}

    void add(Request request);
    // Ends the current request and drops the queued ones.
    void stop();

    bool visible() const { return visible_; }
    bool idle() const { return !current_ && queued_.empty(); }

    // Told whenever the visible state changes.
    void onVisibleChanged(std::function<void(bool)> listener) {
        visibleChanged_ = std::move(listener);
    }

private:
    void startNext();
    void finishCurrent();
    void setVisible(bool visible);
    bool showQueued() const;

    RequestTimer& timer_;
    Performer& performer_;
    std::deque<Request> queued_;
    std::optional<Request> current_;
    bool visible_ = false;
    bool starting_ = false;
    std::function<void(bool)> visibleChanged_;
};

} // namespace brelvan::guide
