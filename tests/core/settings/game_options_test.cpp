/*
 * Tests reading, writing, copying and checking the game options file. The fixture builds a program
 * folder with its data and sounds subfolders in a temporary folder, and points an IniFile at
 * Data/Mine.OPT. read() fills a fresh Settings through readGameOptions, then has its SettingSteps
 * report the problems gathered. Fault and store-problem recorders collect what the code under test
 * reports, so tests can assert that nothing, or exactly one message, came out. Shipped option
 * files are read and written back to show that the writer reproduces them byte for byte.
 */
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
    // The data and sounds folders are created before the store is pointed at its file, so writes
    // have a folder to go into and music paths have a folder to resolve against.
    GameOptionsFileTest()
        : folder(root.path()) {
        std::filesystem::create_directories(folder.data());
        std::filesystem::create_directories(folder.sounds());
        store.init(folder.data() / "Mine.OPT");
    }

    std::string fileText() const { return test::readFile(store.path()); }

    // tableMaxDefault is passed straight to readGameOptions; the defaults test passes
    // WindowTableMaxLimit and expects the table maximum to come back as that value. Problems are
    // reported only after the read, so the recorders hold them before the test looks.
    Settings read(std::int32_t tableMaxDefault = 10000) {
        Settings rules;
        SettingSteps steps("test");
        readGameOptions(rules, store, folder, steps, tableMaxDefault);
        steps.reportProblems();
        return rules;
    }

    // root must come before folder, because members are built in declaration order and folder's
    // constructor uses root.path().
    test::TempFolder root;
    ProgramFolder folder;
    IniFile store;
    // The tests read these recorders afterwards: faults are expected to stay empty, and store
    // problems to hold exactly the entries each test names.
    test::FaultRecorder faults;
    test::StoreProblemRecorder problems;
};

TEST_F(GameOptionsFileTest, AFileWithoutKeysReadsTheDefaults) {
    // The store's file does not exist yet, so every option takes its default.
    const Settings rules = read(WindowTableMaxLimit);
    EXPECT_EQ(rules.options.decks, 1);
    EXPECT_EQ(rules.options.dealSpeed, DealSpeedSetting::Fast);
    EXPECT_EQ(rules.options.tableMin, 5);
    EXPECT_EQ(rules.options.tableMax, WindowTableMaxLimit) << "the window's own default";
    EXPECT_EQ(rules.options.betIncrement, 5);
    EXPECT_EQ(rules.options.deckBack, 6);
    EXPECT_EQ(rules.options.shufflePointText, "1/3 Cards Remaining");
    EXPECT_TRUE(rules.options.sounds);
    EXPECT_FALSE(rules.options.winLoseSounds);
    EXPECT_TRUE(rules.options.music);
    EXPECT_TRUE(rules.options.randomizeTracks);
    EXPECT_TRUE(rules.options.musicPause);
    EXPECT_TRUE(rules.options.showHandTotals);
    EXPECT_FALSE(rules.options.letItRide);
    EXPECT_FALSE(rules.options.toughHands);
    EXPECT_EQ(rules.options.musicFile.filename(), "Echoes.mid");
    EXPECT_TRUE(faults.reports().empty());
}

TEST_F(GameOptionsFileTest, WritesEveryKeyInTheFilesOrder) {
    Settings rules = read();
    rules.options.decks = 6;
    rules.options.dealSpeed = DealSpeedSetting::Slow;
    rules.options.tableMin = 10;
    rules.options.tableMax = 500;
    rules.options.betIncrement = 10;
    rules.selections.agentEnabled = true;
    rules.options.musicFile = folder.sounds() / "Harbour.mid";
    rules.options.shufflePointText = "1/4 Cards Remaining";
    // The expected text fixes the writer's full key order and its CRLF line ends. Booleans are
    // written as 1 and 0 and the deal speed by name. The music file is written relative to the
    // program folder, with backslashes. UseWizard comes from selections.agentEnabled. NumPlayers
    // and MusicVolume keep the values read as defaults.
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
    Settings rules = read();
    rules.options.decks = 8;
    rules.options.dealSpeed = DealSpeedSetting::Normal;
    rules.options.tableMin = 25;
    rules.options.tableMax = 1000;
    rules.options.betIncrement = 25;
    rules.options.deckBack = 3;
    rules.options.music = false;
    // An empty music file is written as an empty value; reading it back gives the default track,
    // as the message below says.
    rules.options.musicFile.clear();
    rules.options.letItRide = true;
    rules.options.toughHands = true;
    ASSERT_TRUE(writeGameOptions(rules, store));
    const Settings again = read();
    EXPECT_EQ(again.options.decks, 8);
    EXPECT_EQ(again.options.dealSpeed, DealSpeedSetting::Normal);
    EXPECT_EQ(again.options.tableMin, 25);
    EXPECT_EQ(again.options.tableMax, 1000);
    EXPECT_EQ(again.options.betIncrement, 25);
    EXPECT_EQ(again.options.deckBack, 3);
    EXPECT_FALSE(again.options.music);
    EXPECT_EQ(again.options.musicFile.filename(), "Echoes.mid")
        << "an empty value reads as the default";
    EXPECT_TRUE(again.options.letItRide);
    EXPECT_TRUE(again.options.toughHands);
}

// Both the changed settings and the copy are written to the same store and their texts compared,
// so any option the file holds that copyGameOptions leaves out shows up as a difference. The
// checks after the comparison cover fields the file does not hold. The options file path, error
// logging and the deal pauses go with the copy; the house rule and the chosen character do not.
TEST_F(GameOptionsFileTest, CopyTakesEveryOptionTheFileHoldsAndNothingElse) {
    Settings changed = read();
    changed.selections.gameOptionsFile = folder.data() / "Mine.OPT";
    changed.options.decks = 8;
    changed.options.players = 3;
    changed.options.dealSpeed = DealSpeedSetting::Slow;
    changed.options.tableMin = 25;
    changed.options.tableMax = 500;
    changed.options.betIncrement = 25;
    changed.options.shufflePointText = "1/8 Cards Remaining";
    changed.options.deckBack = 3;
    changed.options.toughHands = !changed.options.toughHands;
    changed.options.showHandTotals = !changed.options.showHandTotals;
    changed.options.letItRide = !changed.options.letItRide;
    changed.options.sounds = !changed.options.sounds;
    changed.options.winLoseSounds = !changed.options.winLoseSounds;
    changed.options.music = !changed.options.music;
    changed.options.randomizeTracks = !changed.options.randomizeTracks;
    changed.options.musicFile = folder.sounds() / "Harbour.mid";
    changed.options.musicVolume = 12345;
    changed.options.musicPause = !changed.options.musicPause;
    changed.options.errorLogging = true;
    // applyDealSpeed sets the pauses that go with the Slow speed; the copy is then expected to
    // carry a draw pause of 2000 and a deal pause of 200.
    applyDealSpeed(changed.options);
    changed.houseRules.dealerHitsSoft17 = true;
    changed.selections.agent = 2;

    Settings copy;
    copyGameOptions(changed, copy);
    ASSERT_TRUE(writeGameOptions(changed, store));
    const std::string written = fileText();
    ASSERT_TRUE(writeGameOptions(copy, store));
    EXPECT_EQ(fileText(), written);
    EXPECT_EQ(copy.selections.gameOptionsFile, changed.selections.gameOptionsFile);
    EXPECT_TRUE(copy.options.errorLogging);
    EXPECT_EQ(copy.options.drawPause, 2000) << "the pauses of the deal speed go with it";
    EXPECT_EQ(copy.options.dealPause, 200);
    EXPECT_FALSE(copy.houseRules.dealerHitsSoft17) << "a house rule";
    EXPECT_EQ(copy.selections.agent, 0) << "the character is chosen in its own window";
}

TEST_F(GameOptionsFileTest, ValuesOutOfRangeAreReportedOnceAndGiveTheDefaults) {
    // Three values are out of range: 12 decks, a minimum of 0 and an increment of 500. Each reads
    // back as its default.
    root.write("Data/Mine.OPT", "[Options]\r\nNumDecks=12\r\nTableMin=0\r\nBetIncrement=500\r\n");
    const Settings rules = read();
    EXPECT_EQ(rules.options.decks, 1);
    EXPECT_EQ(rules.options.tableMin, 5);
    EXPECT_EQ(rules.options.betIncrement, 5);
    EXPECT_TRUE(faults.reports().empty());
    // Several bad values in one file still give a single BadContents problem naming the file, and
    // no fault is recorded.
    ASSERT_EQ(problems.problems().size(), 1u) << "one message for the whole file";
    EXPECT_EQ(problems.problems()[0].file, root / "Data/Mine.OPT");
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::BadContents);
}

TEST_F(GameOptionsFileTest, AMusicTrackIsFoundWhateverTheCaseOfItsName) {
    // The track is stored with an upper-case extension and looked up by its bare name. A name with
    // no matching file gives an empty path.
    root.write("Sounds/Lanterns.MID", "MThd");
    EXPECT_EQ(musicFileOfTrack(folder, "Lanterns"), folder.sounds() / "Lanterns.MID");
    EXPECT_TRUE(musicFileOfTrack(folder, "None").empty());
}

struct ShippedOptions {
    const char* file;
    std::int16_t decks;
};

// Lets gtest print a failing parameter as its file name.
void PrintTo(const ShippedOptions& shipped, std::ostream* os) {
    *os << shipped.file;
}

class ShippedGameOptionsTest : public GameOptionsFileTest,
                               public ::testing::WithParamInterface<ShippedOptions> {};

// Each shipped file reads without a complaint and is exactly what the window would write for
// its values: every key, in the file order.
TEST_P(ShippedGameOptionsTest, ReadsCleanlyAndIsWhatTheWindowWrites) {
    // BRELVAN_SHIPPED_DATA names the folder the shipped option files are read from.
    const std::string shipped =
        test::readFile(std::filesystem::path(BRELVAN_SHIPPED_DATA) / GetParam().file);
    root.write("Data/Mine.OPT", shipped);
    Settings rules = read();
    EXPECT_TRUE(faults.reports().empty());
    EXPECT_EQ(rules.options.decks, GetParam().decks);
    EXPECT_LE(rules.options.tableMax, WindowTableMaxLimit);
    // The music file a shipped file names must resolve into a folder that exists.
    EXPECT_TRUE(std::filesystem::exists(rules.options.musicFile.parent_path()));
    // With agentEnabled set, the writer puts out UseWizard=1, so the byte comparison below holds
    // only for shipped files that hold that value.
    rules.selections.agentEnabled = true;
    // The write goes to a second file, so the comparison is between the shipped text and what the
    // writer produces from the values read.
    store.init(folder.data() / "Again.OPT");
    ASSERT_TRUE(writeGameOptions(rules, store));
    EXPECT_EQ(fileText(), shipped);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedGameOptionsTest,
                         ::testing::Values(ShippedOptions{"Single Deck.OPT", 1},
                                           ShippedOptions{"Double Deck.OPT", 2},
                                           ShippedOptions{"Six Deck Strip.OPT", 6},
                                           ShippedOptions{"Eight Deck Surrender.OPT", 8}),
                         [](const auto& info) {
                             // Test names drop spaces and the extension, so "Six Deck Strip.OPT"
                             // becomes "SixDeckStrip".
                             std::string name = info.param.file;
                             std::erase(name, ' ');
                             return name.substr(0, name.find('.'));
                         });

// One check case: a test name, the three texts of the window's minimum, maximum and increment
// fields, and the problem expected.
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
// Numbers are read from the start of the text, so "12ab" counts as 12 and "50x" as 50. A maximum
// of 0 counts as missing, 2500 is over the limit while 1000 is not, and increments of 0 and 150
// are refused while 100 passes. When all three fields are 0, the minimum is the one reported,
// since it is checked first.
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
