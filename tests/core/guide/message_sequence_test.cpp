#include "core/guide/message_sequence.h"

#include "core/guide/character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brelvan::guide {
namespace {

// Writes down every call, one line each.
class RecordingCharacter : public Character {
public:
    int width() const override { return 128; }
    int height() const override { return 128; }
    void setLeft(int left) override { calls.push_back("left " + std::to_string(left)); }
    void setTop(int top) override { calls.push_back("top " + std::to_string(top)); }
    bool visible() const override { return false; }
    void Show() override { calls.push_back("Show"); }
    void Hide() override { calls.push_back("Hide"); }
    void Play(const std::string& animation) override { calls.push_back("Play " + animation); }
    void Speak(const std::string& text) override { calls.push_back("Speak " + text); }
    void GestureAt(int x, int y) override {
        calls.push_back("GestureAt " + std::to_string(x) + " " + std::to_string(y));
    }
    void MoveTo(int x, int y) override {
        calls.push_back("MoveTo " + std::to_string(x) + " " + std::to_string(y));
    }
    void Stop() override { calls.push_back("Stop"); }

    std::vector<std::string> calls;
};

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
