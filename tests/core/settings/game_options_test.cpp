#include "core/settings/game_options.h"

#include "fault_recorder.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brelvan::settings {
namespace {

class GameOptionsFileTest : public ::testing::Test {
protected:
    GameOptionsFileTest()
        : folder(root.path()) {
        std::filesystem::create_directories(folder.data());
        std::filesystem::create_directories(folder.sounds());
        store.Init(folder.data() / "Mine.OPT");
    }

    std::string fileText() const { return test::readFile(store.path()); }

    RulesAndOptions read(std::int32_t tableMaxDefault = 10000) {
        RulesAndOptions rules;
        SettingSteps steps("test");
        readGameOptions(rules, store, folder, steps, tableMaxDefault);
        steps.reportProblems();
        return rules;
    }

    test::TempFolder root;
    ProgramFolder folder;
    IniFile store;
    test::FaultRecorder faults;
    test::StoreProblemRecorder problems;
};

TEST_F(GameOptionsFileTest, AFileWithoutKeysReadsTheDefaults) {
    const RulesAndOptions rules = read(WindowTableMaxLimit);
    EXPECT_EQ(rules.NumDecks, 1);
    EXPECT_EQ(rules.DealSpeed, DealSpeedSetting::Fast);
    EXPECT_EQ(rules.TableMin, 5);
    EXPECT_EQ(rules.TableMax, WindowTableMaxLimit) << "the window's own default";
    EXPECT_EQ(rules.BetIncrement, 5);
    EXPECT_EQ(rules.DeckBack, 6);
    EXPECT_EQ(rules.ShufflePointText, "1/3 Cards Remaining");
    EXPECT_TRUE(rules.Sounds);
    EXPECT_FALSE(rules.WinLoseSounds);
    EXPECT_TRUE(rules.Music);
    EXPECT_TRUE(rules.RandomizeTracks);
    EXPECT_TRUE(rules.MusicPause);
    EXPECT_TRUE(rules.ShowHandTotals);
    EXPECT_FALSE(rules.LetItRide);
    EXPECT_FALSE(rules.ToughHands);
    EXPECT_EQ(rules.MusicFile.filename(), "Echoes.mid");
    EXPECT_TRUE(faults.reports().empty());
}

TEST_F(GameOptionsFileTest, WritesEveryKeyInTheFilesOrder) {
    RulesAndOptions rules = read();
    rules.NumDecks = 6;
    rules.DealSpeed = DealSpeedSetting::Slow;
    rules.TableMin = 10;
    rules.TableMax = 500;
    rules.BetIncrement = 10;
    rules.AgentEnabled = true;
    rules.MusicFile = folder.sounds() / "Harbour.mid";
    rules.ShufflePointText = "1/4 Cards Remaining";
    ASSERT_TRUE(writeGameOptions(rules, store));
    EXPECT_EQ(fileText(), "[Options]\r\n"
                          "NumDecks=6\r\n"
                          "NumPlayers=1\r\n"
                          "DeckBack=6\r\n"
                          "DealSpeed=Slow\r\n"
                          "TableMin=10\r\n"
                          "TableMax=500\r\n"
                          "BetIncrement=10\r\n"
                          "Sounds=1\r\n"
                          "WinLoseSounds=0\r\n"
                          "UseWizard=1\r\n"
                          "ToughHands=0\r\n"
                          "ShowHandTotals=1\r\n"
                          "ShufflePointText=1/4 Cards Remaining\r\n"
                          "Music=1\r\n"
                          "MusicFile=\\Sounds\\Harbour.mid\r\n"
                          "MusicPause=1\r\n"
                          "RandomizeTracks=1\r\n"
                          "MusicVolume=0\r\n"
                          "LetItRide=0\r\n");
}

TEST_F(GameOptionsFileTest, WhatIsWrittenReadsBackTheSame) {
    RulesAndOptions rules = read();
    rules.NumDecks = 8;
    rules.DealSpeed = DealSpeedSetting::Normal;
    rules.TableMin = 25;
    rules.TableMax = 1000;
    rules.BetIncrement = 25;
    rules.DeckBack = 3;
    rules.Music = false;
    rules.MusicFile.clear();
    rules.LetItRide = true;
    rules.ToughHands = true;
    ASSERT_TRUE(writeGameOptions(rules, store));
    const RulesAndOptions again = read();
    EXPECT_EQ(again.NumDecks, 8);
    EXPECT_EQ(again.DealSpeed, DealSpeedSetting::Normal);
    EXPECT_EQ(again.TableMin, 25);
    EXPECT_EQ(again.TableMax, 1000);
    EXPECT_EQ(again.BetIncrement, 25);
    EXPECT_EQ(again.DeckBack, 3);
    EXPECT_FALSE(again.Music);
    EXPECT_EQ(again.MusicFile.filename(), "Echoes.mid") << "an empty value reads as the default";
    EXPECT_TRUE(again.LetItRide);
    EXPECT_TRUE(again.ToughHands);
}

TEST_F(GameOptionsFileTest, CopyTakesEveryOptionTheFileHoldsAndNothingElse) {
    RulesAndOptions changed = read();
    changed.GameOptions = folder.data() / "Mine.OPT";
    changed.NumDecks = 8;
    changed.NumPlayers = 3;
    changed.DealSpeed = DealSpeedSetting::Slow;
    changed.TableMin = 25;
    changed.TableMax = 500;
    changed.BetIncrement = 25;
    changed.ShufflePointText = "1/8 Cards Remaining";
    changed.DeckBack = 3;
    changed.ToughHands = !changed.ToughHands;
    changed.ShowHandTotals = !changed.ShowHandTotals;
    changed.LetItRide = !changed.LetItRide;
    changed.Sounds = !changed.Sounds;
    changed.WinLoseSounds = !changed.WinLoseSounds;
    changed.Music = !changed.Music;
    changed.RandomizeTracks = !changed.RandomizeTracks;
    changed.MusicFile = folder.sounds() / "Harbour.mid";
    changed.MusicVolume = 12345;
    changed.MusicPause = !changed.MusicPause;
    changed.LoggingMode = true;
    applyDealSpeed(changed);
    changed.HitSoft17 = true;
    changed.AgentChar = 2;

    RulesAndOptions copy;
    copyGameOptions(changed, copy);
    ASSERT_TRUE(writeGameOptions(changed, store));
    const std::string written = fileText();
    ASSERT_TRUE(writeGameOptions(copy, store));
    EXPECT_EQ(fileText(), written);
    EXPECT_EQ(copy.GameOptions, changed.GameOptions);
    EXPECT_TRUE(copy.LoggingMode);
    EXPECT_EQ(copy.DrawPause, 2000) << "the pauses of the deal speed go with it";
    EXPECT_EQ(copy.DealPause, 200);
    EXPECT_FALSE(copy.HitSoft17) << "a house rule";
    EXPECT_EQ(copy.AgentChar, 0) << "the character is chosen in its own window";
}

TEST_F(GameOptionsFileTest, ValuesOutOfRangeAreReportedOnceAndGiveTheDefaults) {
    root.write("Data/Mine.OPT", "[Options]\r\nNumDecks=12\r\nTableMin=0\r\nBetIncrement=500\r\n");
    const RulesAndOptions rules = read();
    EXPECT_EQ(rules.NumDecks, 1);
    EXPECT_EQ(rules.TableMin, 5);
    EXPECT_EQ(rules.BetIncrement, 5);
    EXPECT_TRUE(faults.reports().empty());
    ASSERT_EQ(problems.problems().size(), 1u) << "one message for the whole file";
    EXPECT_EQ(problems.problems()[0].file, root / "Data/Mine.OPT");
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::BadContents);
}

TEST_F(GameOptionsFileTest, AMusicTrackIsFoundWhateverTheCaseOfItsName) {
    root.write("Sounds/Lanterns.MID", "MThd");
    EXPECT_EQ(musicFileOfTrack(folder, "Lanterns"), folder.sounds() / "Lanterns.MID");
    EXPECT_TRUE(musicFileOfTrack(folder, "None").empty());
}

struct ShippedOptions {
    const char* file;
    std::int16_t decks;
};

void PrintTo(const ShippedOptions& shipped, std::ostream* os) {
    *os << shipped.file;
}

class ShippedGameOptionsTest : public GameOptionsFileTest,
                               public ::testing::WithParamInterface<ShippedOptions> {};

// Each shipped file reads without a complaint and is exactly what the window would write for
// its values: every key, in the file order.
TEST_P(ShippedGameOptionsTest, ReadsCleanlyAndIsWhatTheWindowWrites) {
    const std::string shipped =
        test::readFile(std::filesystem::path(BRELVAN_SHIPPED_DATA) / GetParam().file);
    root.write("Data/Mine.OPT", shipped);
    RulesAndOptions rules = read();
    EXPECT_TRUE(faults.reports().empty());
    EXPECT_EQ(rules.NumDecks, GetParam().decks);
    EXPECT_LE(rules.TableMax, WindowTableMaxLimit);
    EXPECT_TRUE(std::filesystem::exists(rules.MusicFile.parent_path()));
    rules.AgentEnabled = true;
    store.Init(folder.data() / "Again.OPT");
    ASSERT_TRUE(writeGameOptions(rules, store));
    EXPECT_EQ(fileText(), shipped);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedGameOptionsTest,
                         ::testing::Values(ShippedOptions{"Single Deck.OPT", 1},
                                           ShippedOptions{"Double Deck.OPT", 2},
                                           ShippedOptions{"Six Deck Strip.OPT", 6},
                                           ShippedOptions{"Eight Deck Surrender.OPT", 8}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             std::erase(name, ' ');
                             return name.substr(0, name.find('.'));
                         });

struct LimitCase {
    const char* name;
    TableLimitTexts limits;
    GameOptionsProblem expected;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class GameOptionsCheckTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(GameOptionsCheckTest, RefusesInTheWindowsOrder) {
    EXPECT_EQ(checkGameOptions(GetParam().limits), GetParam().expected);
}

using P = GameOptionsProblem;
INSTANTIATE_TEST_SUITE_P(
    Limits, GameOptionsCheckTest,
    ::testing::Values(LimitCase{"Fine", {"5", "1000", "5"}, P::None},
                      LimitCase{"NoMinimum", {"", "1000", "5"}, P::NoTableMinimum},
                      LimitCase{"MinimumNotANumber", {"abc", "1000", "5"}, P::NoTableMinimum},
                      LimitCase{"MinimumBelowOne", {"-5", "1000", "5"}, P::NoTableMinimum},
                      LimitCase{"NoMaximum", {"5", "0", "5"}, P::NoTableMaximum},
                      LimitCase{"MaximumBelowMinimum", {"10", "5", "5"}, P::MaximumBelowMinimum},
                      LimitCase{"MaximumOverTheCap", {"5", "2500", "5"}, P::MaximumOverLimit},
                      LimitCase{"NumberReadFromTheStart", {"12ab", "50x", "5"}, P::None},
                      LimitCase{"IncrementZero", {"5", "1000", "0"}, P::BetIncrementOutOfRange},
                      LimitCase{"Increment150", {"5", "1000", "150"}, P::BetIncrementOutOfRange},
                      LimitCase{"Increment100", {"5", "1000", "100"}, P::None},
                      LimitCase{"MinimumCheckedFirst", {"0", "0", "0"}, P::NoTableMinimum}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelvan::settings
