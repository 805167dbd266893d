/*
 * Runs each tour's steps against RecordingCharacter and a host that logs table actions into the
 * same list, then checks the full order of speech, gestures, moves, waits and window changes.
 * tourSteps builds the steps from a tour, a name and a character number, and runTour carries them
 * out. At each wait, runTour asks the host whether the character finished or was sent away. Other
 * tests check tourPoint placement and what a tour still does after the character is sent away.
 */
#include "core/guide/tour_run.h"
#include "core/guide/tours.h"

#include "recording_character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brelvan::guide {
namespace {

using Calls = std::vector<std::string>;

constexpr ScreenRect Table{300, 100, 647, 444};

// Writes the table's part of a tour into the character's log, so that the order of both shows.
// The player sends the character away during wait number `sendAwayAt` (1 the first; 0 never).
class RecordingHost : public TourHost {
public:
    explicit RecordingHost(Calls& calls, int sendAwayAt = 0)
        : calls_(calls)
        , sendAwayAt_(sendAwayAt) {}

    ScreenRect table() const override { return Table; }
    // Counts waits from 1. Only the wait whose number equals sendAwayAt_ reports SentAway, so the
    // default of 0 never does.
    WaitEnd waitForCharacter() override {
        calls_.push_back("wait");
        return ++waits_ == sendAwayAt_ ? WaitEnd::SentAway : WaitEnd::Finished;
    }
    void newGame() override { calls_.push_back("new game"); }
    void openWindow(TourWindow window) override { calls_.push_back("open " + name(window)); }
    void chooseStrategyFile() override { calls_.push_back("choose file"); }
    void closeWindow(TourWindow window) override { calls_.push_back("close " + name(window)); }

private:
    // Any window other than Strategy is logged as "counting".
    static std::string name(TourWindow window) {
        return window == TourWindow::Strategy ? "strategy" : "counting";
    }

    Calls& calls_;
    int sendAwayAt_;
    int waits_ = 0;
};

// Builds the tour with "Brelvan", which the spoken welcome uses, runs it, and returns the single
// log of character and host calls.
Calls run(Tour tour, int agentChar, int sendAwayAt = 0) {
    RecordingCharacter character;
    RecordingHost host(character.calls, sendAwayAt);
    runTour(character, tourSteps(tour, "Brelvan", agentChar), host);
    return character.calls;
}

// The lines of `calls` that are not the character's words or gestures.
Calls withoutSpeech(const Calls& calls, const std::vector<std::string>& keep) {
    Calls kept;
    std::copy_if(
        calls.begin(), calls.end(), std::back_inserter(kept), [&keep](const std::string& call) {
            // rfind from position 0 can only match at the start. So this keeps each call that
            // begins with one of the given prefixes and drops the rest.
            return std::any_of(keep.begin(), keep.end(),
                               [&call](const std::string& k) { return call.rfind(k, 0) == 0; });
        });
    return kept;
}

// One placement case: the named point, the table rectangle and the expected screen position.
struct PointCase {
    TourPoint point;
    ScreenRect table;
    ScreenPoint expected;
};

TEST(TourPoint, FollowsTheTableAndTheCharacter) {
    const PointCase cases[] = {
        {TourPoint::Start, Table, {496, 258}}, // 495.5 rounds to the even 496
        {TourPoint::Menu, Table, {428, 228}},
        {TourPoint::Rack, Table, {560, 407}}, // 559.5 up to even; 407.47 down
        {TourPoint::Spot, Table, {393, 271}}, // 393.1, 270.8
        {TourPoint::Buttons, Table, {496, 407}},
        {TourPoint::Start, {300, 100, 645, 444}, {494, 258}}, // 494.5 rounds to the even 494
        {TourPoint::Rack, {0, 0, 800, 600}, {336, 463}},
    };
    for (const PointCase& c : cases) {
        // Uses a 128 by 128 character, the size RecordingCharacter reports.
        const ScreenPoint at = tourPoint(c.point, c.table, 128, 128);
        EXPECT_EQ(at.x, c.expected.x) << static_cast<int>(c.point);
        EXPECT_EQ(at.y, c.expected.y) << static_cast<int>(c.point);
    }
}

TEST(Tours, GettingStartedWithMerlin) {
    // Character 1's full tour. The first Hide ends the opening part, the host waits and starts a
    // new game, and the character reappears where it last moved, 428 228. It then moves to the
    // rack, the spot and the buttons, and each GestureAt is given relative to the MoveTo before
    // it.
    const Calls expected{
        "left 496",
        "top 258",
        "Show",
        "Play Greet",
        "Speak Welcome to Brelvan. If you want to cancel my tour at any time, just  right "
        "click me and select Hide.",
        "Play Pleased",
        "Speak Let's get started, shall we...",
        "MoveTo 428 228",
        "GestureAt 328 228",
        "Speak To start playing right away, you need to select 'New Game' from the File Menu.  "
        "I'll do that for you now... ",
        "Hide",
        "wait",
        "new game",
        "left 428",
        "top 228",
        "Show",
        "MoveTo 560 407",
        "GestureAt 760 407",
        "Speak To adjust your bet, just left click on a stack of chips.  Left clicking will "
        "increase your bet and right clicking will decrease it.  ",
        "MoveTo 393 271",
        "GestureAt 593 271",
        "Speak Now that you've selected a bet, you need to place it on the table.  Left click "
        "the red $ sign to place your bet",
        "Speak If you change your mind you can right click here to remove your bet and "
        "readjust it.",
        "Play Explain",
        "Speak Just don't try to remove it while a hand is in play or I'll snap at you!",
        "MoveTo 496 407",
        "GestureAt 296 407",
        "Show",
        "Speak Now you're ready to play.  Click one of the Action Buttons to make your move.",
        "Play Explain",
        "Speak That's all there is to basic play but Brelvan can do a lot more.",
        "Play Pleased",
        "Speak I can teach you what move to make in any situation and even help you count "
        "cards.  You'll really learn to stick it to the House!",
        "Play Congratulate_2",
        "Play Pleased",
        "Speak If you want an introduction to Basic Strategy or Card Counting you should take a "
        "tour now.",
        "Play Greet",
        "Speak Hope you have fun!",
        "Hide",
    };
    EXPECT_EQ(run(Tour::GettingStarted, 1), expected);
}

TEST(Tours, GettingStartedCelebratesInTheCharactersOwnWay) {
    // Characters 1 and 2 add one celebration play after the fifth Play; characters 0, 3 and 4 add
    // none.
    const struct {
        int agentChar;
        const char* celebration; // "" for none
    } cases[] = {{0, ""}, {1, "Play Congratulate_2"}, {2, "Play Idle2_1"}, {3, ""}, {4, ""}};
    for (const auto& c : cases) {
        const Calls plays = withoutSpeech(run(Tour::GettingStarted, c.agentChar), {"Play"});
        // A non-empty celebration goes between the two Pleased lines; otherwise those two lines
        // follow each other directly.
        const Calls expected =
            *c.celebration ? Calls{"Play Greet",   "Play Pleased", "Play Explain", "Play Explain",
                                   "Play Pleased", c.celebration,  "Play Pleased", "Play Greet"}
                           : Calls{"Play Greet",   "Play Pleased", "Play Explain", "Play Explain",
                                   "Play Pleased", "Play Pleased", "Play Greet"};
        EXPECT_EQ(plays, expected) << c.agentChar;
    }
}

TEST(Tours, BasicStrategyOpensTheStrategyWindowBetweenItsWaits) {
    const Calls calls = run(Tour::BasicStrategy, 1);
    // Keeps only table actions, visibility and movement. MoveTo and GestureAt are kept here but
    // absent from the expected list, so this tour neither moves nor points.
    const Calls table = withoutSpeech(calls, {"Hide", "wait", "open", "choose", "close", "Show",
                                              "new game", "MoveTo", "GestureAt"});
    // Three waits separate four parts: the strategy window opens, a file is chosen, and the window
    // closes. A new Show follows each of these.
    const Calls expected{"Show", "Hide",           "wait",        "open strategy", "Show",
                         "Hide", "wait",           "choose file", "Show",          "Hide",
                         "wait", "close strategy", "Show",        "Hide"};
    EXPECT_EQ(table, expected);
    // Index 4 follows left, top, Show and Play Greet, so the welcome is the first speech.
    EXPECT_EQ(calls.at(4), "Speak Welcome to the Basic Strategy Tour. If you want to cancel my "
                           "tour at any time, just  right click me and select Hide.");
    EXPECT_EQ(std::count(calls.begin(), calls.end(),
                         "Speak This way you can learn all 540 hand "
                         "combinations very quickly."),
              1);
    // The last line is Hide, so the line before it is the tour's final speech.
    EXPECT_EQ(calls.at(calls.size() - 2), "Speak Good luck!");
}

TEST(Tours, CardCountingOpensTheCountingWindowBetweenItsWaits) {
    // Uses character 3, where the other tour tests use 1. This tour has two waits: the counting
    // window opens after the first and closes after the second.
    const Calls calls = run(Tour::CardCounting, 3);
    const Calls table = withoutSpeech(calls, {"Hide", "wait", "open", "choose", "close", "Show",
                                              "new game", "MoveTo", "GestureAt"});
    const Calls expected{"Show", "Hide", "wait",           "open counting", "Show",
                         "Hide", "wait", "close counting", "Show",          "Hide"};
    EXPECT_EQ(table, expected);
    // The expected text uses the typographic apostrophe U+2019.
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "Speak Card Counting is not as difficult as you may think. You "
                        "don\u2019t have to have a photographic memory to count cards."),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "Speak Brelvan can keep track of the count for you but first you have "
                        "to select a Counting System for me to follow."),
              calls.end());
}

// The tour says "right click me and select Hide" to cancel it: sent away (that way or with
// Esc) during any wait, the character stays away, and what the tour opened closes.
TEST(Tours, SendingTheCharacterAwayEndsTheTour) {
    const struct {
        Tour tour;
        int sendAwayAt;
        Calls after; // the table's part after the wait the character was sent away in
    } cases[] = {
        {Tour::GettingStarted, 1, {}},
        {Tour::BasicStrategy, 1, {}},
        {Tour::BasicStrategy, 2, {"close strategy"}},
        {Tour::BasicStrategy, 3, {"close strategy"}},
        {Tour::CardCounting, 2, {"close counting"}},
    };
    for (const auto& c : cases) {
        // For each case, this finds the sendAwayAt-th "wait" line and checks what follows it.
        // Nothing may follow when the tour has opened nothing yet; otherwise only the closing of
        // the window it opened may follow.
        const Calls calls = run(c.tour, 1, c.sendAwayAt);
        auto wait = calls.begin();
        for (int n = 0; n < c.sendAwayAt; ++n) {
            // The first search starts at the beginning, and later ones start just past the
            // previous match, so the same wait is never found twice.
            wait = std::find(n ? wait + 1 : wait, calls.end(), "wait");
        }
        ASSERT_NE(wait, calls.end());
        // tourFaultTag names the tour in the failure message.
        EXPECT_EQ(Calls(wait + 1, calls.end()), c.after)
            << tourFaultTag(c.tour) << ", wait " << c.sendAwayAt;
    }
}

TEST(Tours, EveryTourStartsAtTheTablesCentreAndEndsHidden) {
    // Each tour opens with the character placed at the Start point, shown and playing Greet, and
    // finishes with Hide.
    for (const Tour tour : {Tour::GettingStarted, Tour::BasicStrategy, Tour::CardCounting}) {
        const Calls calls = run(tour, 1);
        ASSERT_GE(calls.size(), 4U);
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4),
                  (Calls{"left 496", "top 258", "Show", "Play Greet"}));
        EXPECT_EQ(calls.back(), "Hide");
    }
}

} // namespace
} // namespace brelvan::guide
