#include "core/guide/message_sequence.h"

#include "recording_character.h"

#include <gtest/gtest.h>

#include <string>

namespace brelvan::guide {
namespace {

using Calls = std::vector<std::string>;

constexpr ScreenRect Table{300, 100, 647, 444};

struct Case {
    const char* name;
    Message message;
    int agentChar;
    Calls expected;
};

class MessageSequenceTest : public ::testing::TestWithParam<Case> {};

TEST_P(MessageSequenceTest, QueuesTheRequestsInOrder) {
    RecordingCharacter character;
    QueueMessage(character, GetParam().message, GetParam().agentChar, Table);
    EXPECT_EQ(character.calls, GetParam().expected);
}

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
    const ScreenPoint place = besideTable({10, 20, 647, 445}, 100, 128);
    EXPECT_EQ(place.x, -90);
    EXPECT_EQ(place.y, 20 + 223 - 64); // 222.5 rounds up
}

} // namespace
} // namespace brelvan::guide
