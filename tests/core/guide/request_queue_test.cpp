/*
 * Drives RequestQueue with a hand-stepped timer and a performer that records each begin and end.
 * The queue begins requests in order. A request whose begin returns 0 finishes at once. A positive
 * duration starts the timer, and the next request waits until the test calls elapse. The tests
 * also follow the queue's visible flag and change callback, and what stop drops.
 */
#include "core/guide/request_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace brelvan::guide {
namespace {

using Kind = Request::Kind;

// Holds at most one pending callback, so a second start before elapse or cancel fails the test.
class FakeTimer : public RequestTimer {
public:
    void start(int milliseconds, std::function<void()> elapsed) override {
        ASSERT_FALSE(elapsed_) << "one request at a time";
        duration = milliseconds;
        elapsed_ = std::move(elapsed);
    }
    void cancel() override { elapsed_ = {}; }

    bool running() const { return static_cast<bool>(elapsed_); }
    // Moves the callback out and clears it before calling it. The callback can then start the next
    // request's timer without tripping the one-at-a-time assertion.
    void elapse() {
        ASSERT_TRUE(elapsed_);
        auto elapsed = std::move(elapsed_);
        elapsed_ = {};
        elapsed();
    }

    int duration = 0;

private:
    std::function<void()> elapsed_;
};

// Records what it was asked to begin and end; each kind takes the time set for it.
class RecordingPerformer : public Performer {
public:
    // Kinds missing from durations, such as Show and Hide, return 0, which the queue treats as
    // already finished.
    int begin(const Request& request) override {
        begun.push_back(request);
        const auto found = durations.find(request.kind);
        return found == durations.end() ? 0 : found->second;
    }
    void end(const Request& request) override { ended.push_back(request); }

    std::map<Kind, int> durations{{Kind::Play, 500}, {Kind::Speak, 2000}, {Kind::MoveTo, 800}};
    std::vector<Request> begun;
    std::vector<Request> ended;
};

class RequestQueueTest : public ::testing::Test {
protected:
    // Five requests shaped like one message. Show and Hide take no time, each Play takes 500 and
    // Speak takes 2000. So once these are added, Show has run and Play "Greet" is waiting on the
    // timer.
    void queueMessage() {
        queue.add({Kind::Show, {}});
        queue.add({Kind::Play, "Greet"});
        queue.add({Kind::Speak, "Hello"});
        queue.add({Kind::Play, "GreetReturn"});
        queue.add({Kind::Hide, {}});
    }
    std::vector<Kind> begunKinds() const {
        std::vector<Kind> kinds;
        for (const Request& request : performer.begun) {
            kinds.push_back(request.kind);
        }
        return kinds;
    }

    FakeTimer timer;
    RecordingPerformer performer;
    RequestQueue queue{timer, performer};
};

TEST_F(RequestQueueTest, CarriesOutRequestsInOrderOneAtATime) {
    queueMessage();
    // Show takes no time; the first gesture runs until its time is up.
    EXPECT_EQ(begunKinds(), (std::vector<Kind>{Kind::Show, Kind::Play}));
    EXPECT_EQ(timer.duration, 500);
    timer.elapse();
    EXPECT_EQ(performer.begun.back(), (Request{Kind::Speak, "Hello"}));
    EXPECT_EQ(timer.duration, 2000);
    timer.elapse();
    EXPECT_EQ(performer.begun.back(), (Request{Kind::Play, "GreetReturn"}));
    timer.elapse();
    EXPECT_EQ(begunKinds(),
              (std::vector<Kind>{Kind::Show, Kind::Play, Kind::Speak, Kind::Play, Kind::Hide}));
    // Every begun request was also ended, in the same order.
    EXPECT_EQ(performer.ended, performer.begun);
    EXPECT_TRUE(queue.idle());
    EXPECT_FALSE(timer.running());
}

TEST_F(RequestQueueTest, VisibleFromShowUntilTheQueuedHideHasRun) {
    std::vector<bool> changes;
    queue.onVisibleChanged([&changes](bool visible) { changes.push_back(visible); });
    EXPECT_FALSE(queue.visible());
    queueMessage();
    EXPECT_TRUE(queue.visible());
    timer.elapse();
    timer.elapse();
    EXPECT_TRUE(queue.visible()) << "the return gesture still plays";
    timer.elapse();
    // The third elapse ends GreetReturn, and Hide then runs at once, so visibility drops here. The
    // callback saw exactly one rise and one fall.
    EXPECT_FALSE(queue.visible());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(RequestQueueTest, AShowBehindABusyQueueIsVisibleAtOnce) {
    // A wait that starts while earlier requests still run must not end before its Show.
    queue.add({Kind::MoveTo, {}, 10, 20});
    // Show is added while MoveTo's 800 still runs and before it can begin. Yet visible reads true
    // right away, and the Hide queued behind it does not change that yet.
    queue.add({Kind::Show, {}});
    queue.add({Kind::Hide, {}});
    EXPECT_TRUE(queue.visible());
    // One elapse ends MoveTo, and then Show and Hide both run with zero duration.
    timer.elapse();
    EXPECT_FALSE(queue.visible());
}

TEST_F(RequestQueueTest, AHideFollowedByAnotherShowStaysVisible) {
    queueMessage();
    queueMessage();
    // Three elapses end the first message's Play, Speak and return Play. Its Hide and the second
    // Show then run at once, and the second message's Play has begun.
    for (int step = 0; step < 3; ++step) {
        timer.elapse();
    }
    EXPECT_EQ(performer.begun.back().kind, Kind::Play) << "the second message has begun";
    EXPECT_TRUE(queue.visible());
}

TEST_F(RequestQueueTest, StopEndsTheCurrentRequestAndDropsTheQueue) {
    queueMessage();
    timer.elapse(); // now speaking
    // Stop ends only the running Speak through the performer, cancels the timer and empties the
    // queue, but leaves visible as it was.
    queue.stop();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(performer.ended.back(), (Request{Kind::Speak, "Hello"}));
    EXPECT_TRUE(queue.idle());
    EXPECT_TRUE(queue.visible()) << "stopping does not hide";
    const std::size_t begun = performer.begun.size();

    // Adding Hide to the idle queue begins it at once. Exactly one more begun entry shows that the
    // dropped GreetReturn never ran.
    queue.add({Kind::Hide, {}});
    EXPECT_EQ(performer.begun.size(), begun + 1) << "the queued gesture was dropped";
    EXPECT_FALSE(queue.visible());
}

TEST_F(RequestQueueTest, AWaitEndsWhenTheCharacterHides) {
    // As the guide waits: until told that the character is no longer visible.
    bool waiting = true;
    queue.onVisibleChanged([&waiting](bool visible) { waiting = visible; });
    queueMessage();
    int steps = 0;
    // Stops when the callback reports hidden or nothing is pending. Greet, Hello and GreetReturn
    // each take one step, and Hide follows within the third.
    while (waiting && timer.running()) {
        timer.elapse();
        ++steps;
    }
    EXPECT_FALSE(waiting);
    EXPECT_EQ(steps, 3);
}

TEST_F(RequestQueueTest, StopOnAnIdleQueueDoesNothing) {
    // With nothing running, stop calls no end on the performer.
    queue.stop();
    EXPECT_TRUE(performer.ended.empty());
    EXPECT_TRUE(queue.idle());
}

} // namespace
} // namespace brelvan::guide
