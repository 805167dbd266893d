#include "engine_fixture.h"

#include <algorithm>

namespace brelvan::test {
namespace {

class TableSoundsTest : public EngineTest {
protected:
    TableSoundsTest() {
        rules.houseRules.insurance = false;
        rules.houseRules.dealerPeeks = PeekRule::Never;
    }

    int played(const std::string& file) const {
        return static_cast<int>(std::count(view.sounds.begin(), view.sounds.end(), file));
    }
};

// A round sounds as it is dealt: a fresh shoe shuffled, each card placed, chips moving, the
// hole card flipped when the dealer plays.
TEST_F(TableSoundsTest, ARoundSoundsAsItIsPlayed) {
    startWithBet(10);
    deal({"10C", "10D", "8H", "9S"});
    EXPECT_EQ(played("\\cardshuf.wav"), 1);
    EXPECT_EQ(played("\\cardplac.wav"), 4);
    EXPECT_EQ(played("\\cardflip.wav"), 0);
    engine().stand(); // 18 against 19
    EXPECT_EQ(played("\\cardflip.wav"), 1);
}

TEST_F(TableSoundsTest, SoundsOffIsSilentButMusicStillStarts) {
    rules.options.sounds = false;
    rules.options.music = true;
    newGame();
    placeBet(10);
    deal({"10C", "10D", "8H", "9S"});
    engine().stand();
    EXPECT_TRUE(view.sounds.empty());
    view.musicStarts = 0;
    engine().newGame();
    EXPECT_EQ(view.musicStarts, 1);
    rules.options.music = false;
    engine().newGame();
    EXPECT_EQ(view.musicStarts, 1) << "no music when it is off";
}

// A mistake written to the error log, at the table or in the drills, sounds the error effect
// as the other effects do.
TEST_F(TableSoundsTest, ALoggedMistakeSoundsTheErrorEffectWithSoundsOn) {
    for (const bool soundsOn : {true, false}) {
        rules.options.sounds = soundsOn;
        view.sounds.clear();
        events.publish(table::event::MistakeLogged{});
        EXPECT_EQ(view.sounds,
                  soundsOn ? std::vector<std::string>{"\\err.wav"} : std::vector<std::string>{})
            << "sounds " << soundsOn;
    }
}

// A hand won or lost sounds by its own option, also with the other sounds off, and never while
// the drills have paused the table's results; a push and a blackjack make no result sound.
TEST_F(TableSoundsTest, AHandWonOrLostSoundsByItsOwnOption) {
    rules.options.sounds = false;
    struct Case {
        const char* name;
        bool option;
        bool paused;
        std::vector<std::string> cards;
        std::vector<std::string> sounds;
    };
    for (const Case& c : {
             Case{"win", true, false, {"10C", "10D", "9H", "8S"}, {"\\win.wav"}},
             Case{"loss", true, false, {"10C", "10D", "8H", "9S"}, {"\\Lose.wav"}},
             Case{"push", true, false, {"10C", "10D", "8H", "8S"}, {}},
             Case{"option off", false, false, {"10C", "10D", "9H", "8S"}, {}},
             Case{"paused", true, true, {"10C", "10D", "8H", "9S"}, {}},
         }) {
        SCOPED_TRACE(c.name);
        rules.options.winLoseSounds = c.option;
        if (c.paused) {
            sounds.pauseResults();
        }
        startWithBet(10);
        view.sounds.clear();
        deal(c.cards);
        engine().stand();
        EXPECT_EQ(view.sounds, c.sounds);
        sounds.resumeResults();
    }
}

TEST_F(TableSoundsTest, OnlyTheBigSuperSevensPrizesSoundTheFanfare) {
    rules.houseRules.sideBet = SideBetRule::SuperSevens;
    struct Case {
        std::vector<std::string> cards;
        int hits;
        int fanfares;
    };
    for (const Case& c : {Case{{"7H", "10D", "8S", "8C"}, 0, 0},          // one seven: 3
                          Case{{"7H", "10D", "7S", "8S", "7D"}, 1, 1}}) { // three sevens: 500
        newGame();
        engine().increaseSideBet();
        placeBet(10);
        view.sounds.clear();
        deal(c.cards);
        for (int i = 0; i < c.hits; ++i) {
            engine().hitOrDeal();
        }
        EXPECT_EQ(played("\\win.wav"), c.fanfares);
    }
}

} // namespace
} // namespace brelvan::test
