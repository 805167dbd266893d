/*
 * Checks that queueMessage turns one Message into the exact list of Character calls, which
 * RecordingCharacter logs as text. It also checks the two placement helpers those calls rely on.
 * The character is placed beside Table before Show. An optional gesture, optional pointing, the
 * speech and Hide follow in that order.
 */
#include "core/guide/message_sequence.h"

#include "recording_character.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace brelvan::guide {
namespace {

using Calls = std::vector<std::string>;

// The table's left is 300, its top is 100, and it is 647 by 444. The expected "left 172" is 300
// minus the recording character's width of 128. "top 258" is 100 plus 222 (half of 444) minus 64
// (half of 128).
constexpr ScreenRect Table{300, 100, 647, 444};

// One parameter row. message holds the text, the animation name and whether to point at the
// betting spot. agentChar selects how the character finishes its gesture, and expected is the full
// call log.
struct Case {
    const char* name;
    Message message;
    int agentChar;
    Calls expected;
};

class MessageSequenceTest : public ::testing::TestWithParam<Case> {};

TEST_P(MessageSequenceTest, QueuesTheRequestsInOrder) {
    RecordingCharacter character;
    queueMessage(character, GetParam().message, GetParam().agentChar, Table);
    EXPECT_EQ(character.calls, GetParam().expected);
}

// With agentChar 1 the gesture is followed by its "Return" animation, while 2 and 3 play the same
// gesture again. An empty animation adds no Play line. A true third field adds GestureAt at
// bettingSpot(Table) between the gesture and the speech. Speak gets the text with its '|'
// alternatives left intact.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageSequenceTest,
    ::testing::Values(Case{"MerlinReturnsFromTheGesture",
                           {"Player has BlackJack!", "Congratulate", false},
                           1,
                           {"left 172", "top 258", "Show", "Play Congratulate",
                            "Speak Player has BlackJack!", "Play CongratulateReturn", "Hide"}},
                      Case{"PeedyPlaysTheGestureTwice",
                           {"Player has BlackJack!", "Congratulate", false},
                           2,
                           {"left 172", "top 258", "Show", "Play Congratulate",
                            "Speak Player has BlackJack!", "Play Congratulate", "Hide"}},
                      Case{"NoAnimationPlaysNothing",
                           {"Dealer has BlackJack.", "", false},
                           1,
                           {"left 172", "top 258", "Show", "Speak Dealer has BlackJack.", "Hide"}},
                      Case{"PointsAtTheBettingSpotBeforeSpeaking",
                           {"Good Luck Ann.|Welcome, Ann!", "Greet", true},
                           3,
                           {"left 172", "top 258", "Show", "Play Greet", "GestureAt 505 333",
                            "Speak Good Luck Ann.|Welcome, Ann!", "Play Greet", "Hide"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PlacementTest, BesideTheTableRoundsTheCentre) {
    // The point lies 100 left of the rectangle (10 - 100 = -90). Its y centres a 128-high
    // character on the rectangle's rounded middle: 20 + 223 - 64.
    const ScreenPoint place = besideTable({10, 20, 647, 445}, 100, 128);
    EXPECT_EQ(place.x, -90);
    EXPECT_EQ(place.y, 20 + 223 - 64); // 222.5 rounds up
}

// On a table shown larger the spot lies as much further into it; at its own size where it was.
TEST(PlacementTest, TheBettingSpotFollowsTheTablesScale) {
    // At 100% the spot is 205 right of and 233 below the table's corner, giving 505, 333. Those
    // offsets grow with the percent: 205 * 150 / 100 ends as 307, so x is 607 at 150%. The width
    // and height passed grow by the same percent.
    for (const auto& [percent, x, y] :
         {std::tuple{100, 505, 333}, std::tuple{150, 607, 449}, std::tuple{241, 794, 661}}) {
        const ScreenPoint spot =
            bettingSpot({300, 100, 647 * percent / 100, 444 * percent / 100, percent});
        EXPECT_EQ(spot.x, x) << percent;
        EXPECT_EQ(spot.y, y) << percent;
    }
}

} // namespace
} // namespace brelvan::guide
