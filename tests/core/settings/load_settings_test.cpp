/*
 * Checks that loadSettings fills a Settings of selections, options, house rules and notices from
 * the settings files in a temporary program folder, and reports what it loaded through a hooks
 * object. Each test writes Data/KVQ.DAT, and sometimes a chosen options, house-rules, strategy or
 * player file, then calls load() and checks the fields, the hook calls and the bound stores.
 * Damaged values are checked through a StoreProblemRecorder, which gets one message per damaged
 * file naming each bad key and the value used instead, while the FaultRecorder must stay empty.
 * Tests that run several cases reset rules and make a fresh recorder for each case, so each case's
 * values and messages stand alone.
 */
#include "core/settings/load_settings.h"

#include "fault_recorder.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace brelvan::settings {
namespace {

// Records what loading asks of the rest of the program.
class RecordingHooks : public LoadRulesHooks {
public:
    // Each call is kept in order as a (colour, target) pair. The defaults test expects 65535 for
    // targets 0, 1 and 2, in that order.
    void setScreenColor(std::int32_t colour, int target) override {
        colours.push_back({colour, target});
    }
    void setMusicVolume(std::int32_t volume) override { musicVolume = volume; }
    void loadStrategy(const std::filesystem::path& file) override { strategy = file; }
    void loadCountingSystem(const std::filesystem::path& file) override { countingSystem = file; }
    void useCountingSystem() override { countingUsed = true; }
    void updateTrainingMode(const std::string& label) override { labels.push_back(label); }
    void showSideBetAreas(SideBetRule sidebet) override { sideBetAreas = sidebet; }
    void loadMusicList() override { musicListLoaded = true; }

    std::vector<std::pair<std::int32_t, int>> colours;
    std::int32_t musicVolume = 0;
    std::filesystem::path strategy;
    std::filesystem::path countingSystem;
    bool countingUsed = false;
    std::vector<std::string> labels;
    // Empty until the hook is called, so a test can tell no call apart from a call with Off.
    std::optional<SideBetRule> sideBetAreas;
    bool musicListLoaded = false;
};

class LoadRulesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so root exists before folder takes its path. The
    // data folder is made before the main store is bound to the main settings file.
    LoadRulesTest()
        : folder(root.path()) {
        std::filesystem::create_directories(folder.data());
        stores.main.init(folder.mainSettingsFile());
    }

    void writeMain(std::string_view contents) { root.write("Data/KVQ.DAT", contents); }
    // Loads into the fixture's own rules. Tests that loop over cases reset rules to Settings()
    // first, so no case inherits the previous case's values.
    void load() { loadSettings(rules, stores, folder, hooks); }

    test::TempFolder root;
    ProgramFolder folder;
    SettingsStores stores;
    Settings rules;
    RecordingHooks hooks;
    test::FaultRecorder faults;
    // Lives for the whole test, so it gathers the messages of every load. The test that checks
    // each file is told once relies on this across two loads.
    test::StoreProblemRecorder problems;

    // The one message about the contents of `file`; fails unless there is exactly one message.
    std::string theOneProblemWith(const std::filesystem::path& file) const {
        // A message about a file's contents must come with no fault report.
        EXPECT_TRUE(faults.reports().empty()) << "a damaged file is no fault of the program";
        // On any other count this fails once and returns an empty string, so the caller's
        // comparison also fails and shows the text it expected.
        if (problems.problems().size() != 1u) {
            ADD_FAILURE() << problems.problems().size() << " messages, not one";
            return {};
        }
        const StoreProblem& problem = problems.problems()[0];
        EXPECT_EQ(problem.file, file);
        // Only a bad-contents message passes this check; a message of another kind fails it.
        EXPECT_EQ(problem.kind, StoreProblem::Kind::BadContents);
        return problem.reason;
    }
};

// With no KVQ.DAT, each value takes its default and the game-options and house-rules stores fall
// back to the main settings file. No player is bound, yet the hooks still get the three colours,
// side bet Off and the music list.
TEST_F(LoadRulesTest, AnEmptyFolderGivesTheDefaults) {
    load();
    EXPECT_FALSE(rules.selections.trainingMode);
    EXPECT_TRUE(rules.selections.strategyFile.empty());
    EXPECT_FALSE(rules.selections.countingMode);
    EXPECT_EQ(rules.selections.agent, 1);
    EXPECT_TRUE(rules.selections.agentEnabled);
    EXPECT_EQ(rules.options.decks, 1);
    EXPECT_EQ(rules.options.players, 1);
    EXPECT_EQ(rules.options.dealSpeed, settings::DealSpeedSetting::Fast);
    EXPECT_EQ(rules.options.drawPause, 500);
    EXPECT_EQ(rules.options.resultPause, 250);
    EXPECT_EQ(rules.options.dealPause, 0);
    EXPECT_EQ(rules.options.tableMin, 5);
    EXPECT_EQ(rules.options.tableMax, 10000);
    EXPECT_EQ(rules.options.betIncrement, 5);
    EXPECT_EQ(rules.options.shufflePointText, "1/3 Cards Remaining");
    EXPECT_EQ(rules.options.deckBack, 6);
    EXPECT_TRUE(rules.options.showHandTotals);
    EXPECT_TRUE(rules.options.sounds);
    EXPECT_FALSE(rules.options.winLoseSounds);
    EXPECT_TRUE(rules.options.music);
    EXPECT_TRUE(rules.options.randomizeTracks);
    EXPECT_EQ(rules.options.musicFile, root / "Sounds/Echoes.mid");
    EXPECT_TRUE(rules.options.musicPause);
    EXPECT_EQ(rules.houseRules.splitBy, SplitRule::SameRank);
    EXPECT_EQ(rules.houseRules.maxSplits, 4);
    EXPECT_EQ(rules.houseRules.doubleOn, DoublingRule::AnyTotal);
    EXPECT_EQ(rules.houseRules.dealerPeeks, PeekRule::UnderAce);
    EXPECT_EQ(rules.houseRules.surrender, SurrenderRule::Never);
    EXPECT_EQ(rules.houseRules.sideBet, SideBetRule::Off);
    EXPECT_TRUE(rules.houseRules.doubleAfterSplit);
    EXPECT_TRUE(rules.houseRules.doubleSoft);
    EXPECT_FALSE(rules.houseRules.doubleAnyNumberOfCards);
    EXPECT_FALSE(rules.houseRules.dealerHitsSoft17);
    EXPECT_TRUE(rules.houseRules.resplitAces);
    EXPECT_FALSE(rules.houseRules.drawToSplitAces);
    EXPECT_TRUE(rules.houseRules.insurance);
    EXPECT_TRUE(rules.notices.tours && rules.notices.colors && rules.notices.resolution &&
                rules.notices.noSoundCard && rules.notices.noCurrentPlayer);
    EXPECT_EQ(hooks.sideBetAreas, SideBetRule::Off);
    EXPECT_FALSE(stores.player.has_value());
    EXPECT_EQ(stores.gameOptions.path(), folder.mainSettingsFile());
    EXPECT_EQ(stores.houseRules.path(), folder.mainSettingsFile());
    EXPECT_EQ(hooks.colours,
              (std::vector<std::pair<std::int32_t, int>>{{65535, 0}, {65535, 1}, {65535, 2}}));
    EXPECT_EQ(hooks.musicVolume, 0) << "a volume of 0 leaves the device alone";
    EXPECT_TRUE(hooks.labels.empty());
    EXPECT_TRUE(hooks.musicListLoaded);
    EXPECT_TRUE(faults.reports().empty());
}

// Single Deck.KVS is found in Data without any setting naming it, and training starts with the
// label Basic.
TEST_F(LoadRulesTest, TheShippedSingleDeckStrategyTurnsTrainingOn) {
    root.write("Data/Single Deck.KVS", "[Hard]\r\n");
    load();
    EXPECT_TRUE(rules.selections.trainingMode);
    EXPECT_EQ(rules.selections.strategyFile, root / "Data/Single Deck.KVS");
    EXPECT_EQ(hooks.strategy, root / "Data/Single Deck.KVS");
    EXPECT_EQ(hooks.labels, std::vector<std::string>{"Basic"});
}

struct DeckCase {
    const char* stored;
    std::int16_t expected;
};

class DeckMappingTest : public LoadRulesTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(DeckMappingTest, MapsTheStoredCount) {
    writeMain(std::string("[Options]\r\nNumDecks=") + GetParam().stored + "\r\n");
    load();
    EXPECT_EQ(rules.options.decks, GetParam().expected);
}

// Stored counts round down to the nearest of 1, 2, 4, 6 and 8: 3 reads as 2, 5 as 4 and 7 as 6.
INSTANTIATE_TEST_SUITE_P(Counts, DeckMappingTest,
                         ::testing::Values(DeckCase{"1", 1}, DeckCase{"2", 2}, DeckCase{"3", 2},
                                           DeckCase{"4", 4}, DeckCase{"5", 4}, DeckCase{"6", 6},
                                           DeckCase{"7", 6}, DeckCase{"8", 8}));

// \DATA\Casino.OPT resolves to Data/casino.opt despite the backslashes and letter case. Once that
// file is chosen, the options in KVQ.DAT are ignored, so a deal speed the chosen file leaves out
// stays Fast rather than Slow.
TEST_F(LoadRulesTest, AChosenGameOptionsFileIsTheOnlySourceOfGameOptions) {
    writeMain("[Options]\r\nGameOptions=\\DATA\\Casino.OPT\r\nNumDecks=8\r\nDealSpeed=Slow\r\n");
    root.write("Data/casino.opt", "[Options]\r\nNumDecks=2\r\nTableMin=25\r\n");
    load();
    EXPECT_EQ(rules.selections.gameOptionsFile, root / "Data/casino.opt");
    EXPECT_EQ(rules.options.decks, 2);
    EXPECT_EQ(rules.options.tableMin, 25);
    EXPECT_EQ(rules.options.dealSpeed, settings::DealSpeedSetting::Fast)
        << "not taken from KVQ.DAT";
}

// The chosen file's house rules win over KVQ.DAT's, and SideBet=3 reads as OverUnder for both the
// field and the hook.
TEST_F(LoadRulesTest, AChosenHouseRulesFileHoldsTheHouseRules) {
    writeMain("[Options]\r\nHouseRules=\\DATA\\Vegas.HRL\r\n[House Rules]\r\nHitSoft17=0\r\n");
    root.write("Data/Vegas.HRL", "[House Rules]\r\nHitSoft17=1\r\nSideBet=3\r\n");
    load();
    EXPECT_TRUE(rules.houseRules.dealerHitsSoft17);
    EXPECT_EQ(rules.houseRules.sideBet, SideBetRule::OverUnder);
    EXPECT_EQ(hooks.sideBetAreas, SideBetRule::OverUnder);
}

// A strategy name without a dot turns training off despite TrainingMode=True, and no strategy is
// loaded.
TEST_F(LoadRulesTest, AStrategyWithoutAFileNameSwitchesTrainingOff) {
    writeMain("[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\NoDot\r\n");
    load();
    EXPECT_FALSE(rules.selections.trainingMode);
    EXPECT_TRUE(hooks.strategy.empty());
}

// true, -1 and TRUE all read as on. When every mode is on, the last label sent is Error Logging,
// and the counting system is still put to use.
TEST_F(LoadRulesTest, ErrorLoggingLabelWinsWhenEveryModeIsOn) {
    writeMain("[Options]\r\nTrainingMode=true\r\nBasicStrategy=\\DATA\\A.KVS\r\n"
              "CountingMode=-1\r\nCountingSystem=\\DATA\\HiLo.KVC\r\nLoggingMode=TRUE\r\n");
    load();
    EXPECT_TRUE(rules.selections.trainingMode);
    EXPECT_TRUE(rules.selections.countingMode);
    EXPECT_TRUE(rules.options.errorLogging);
    ASSERT_FALSE(hooks.labels.empty());
    EXPECT_EQ(hooks.labels.back(), "Error Logging");
    EXPECT_TRUE(hooks.countingUsed);
}

TEST_F(LoadRulesTest, CountingAloneIsLabelledCounting) {
    writeMain("[Options]\r\nCountingMode=True\r\nCountingSystem=\\DATA\\HiLo.KVC\r\n");
    load();
    EXPECT_EQ(hooks.labels, std::vector<std::string>{"Counting"});
    EXPECT_EQ(hooks.countingSystem, root / "Data/HiLo.KVC");
}

// An unknown speed becomes Other and sets no pause, so all three stay at 0.
TEST_F(LoadRulesTest, AnUnknownDealSpeedLeavesThePausesAtZero) {
    writeMain("[Options]\r\nDealSpeed=Warp\r\n");
    load();
    EXPECT_EQ(rules.options.dealSpeed, settings::DealSpeedSetting::Other);
    EXPECT_EQ(rules.options.drawPause, 0);
    EXPECT_EQ(rules.options.resultPause, 0);
    EXPECT_EQ(rules.options.dealPause, 0);
}

// Each speed sets all three pauses: Slow gives 2000, 1000 and 200, and Normal gives 1000, 500 and
// 100.
TEST_F(LoadRulesTest, SlowAndNormalSetTheirPauses) {
    writeMain("[Options]\r\nDealSpeed=Slow\r\n");
    load();
    EXPECT_EQ(
        std::tuple(rules.options.drawPause, rules.options.resultPause, rules.options.dealPause),
        std::tuple(2000, 1000, 200));
    writeMain("[Options]\r\nDealSpeed=Normal\r\n");
    load();
    EXPECT_EQ(
        std::tuple(rules.options.drawPause, rules.options.resultPause, rules.options.dealPause),
        std::tuple(1000, 500, 100));
}

// An empty MusicFile reads as the default track, and a volume of -1 reaches the hook unchanged.
TEST_F(LoadRulesTest, AnEmptyMusicFileReadsAsTheDefaultTrack) {
    writeMain("[Options]\r\nMusicFile=\r\nMusicVolume=-1\r\n");
    load();
    EXPECT_EQ(rules.options.musicFile, root / "Sounds/Echoes.mid");
    EXPECT_EQ(hooks.musicVolume, -1);
}

// A bad number takes its default instead of keeping a value. lots is no number, so decks use 1;
// 99999 is above 1 to 4, so splits use 4. Both appear in one message for the main file, one line
// each, and the entries after them still load. AgentChar=0 turns the agent off without a message.
TEST_F(LoadRulesTest, ABadNumberIsToldWithItsFileAndTheRestStillLoads) {
    writeMain("[Options]\r\nNumDecks=lots\r\nTableMin=25\r\nAgentChar=0\r\n"
              "[House Rules]\r\nNumSplits=99999\r\nHitSoft17=1\r\n");
    load();
    EXPECT_EQ(theOneProblemWith(folder.mainSettingsFile()),
              "NumDecks=lots is not a whole number; 1 is used instead.\n"
              "NumSplits=99999 is out of range (1 to 4); 4 is used instead.");
    EXPECT_EQ(rules.options.decks, 1);
    EXPECT_EQ(rules.houseRules.maxSplits, 4);
    EXPECT_EQ(rules.options.tableMin, 25);
    EXPECT_TRUE(rules.houseRules.dealerHitsSoft17);
    EXPECT_FALSE(rules.selections.agentEnabled);
}

// A value of the wrong kind is told in one message that names the file, the key and what is
// used instead, never as a fault of the program.
TEST_F(LoadRulesTest, AValueOfTheWrongKindIsToldWithItsKey) {
    struct Case {
        const char* entry;
        const char* told;
    };
    // Each case holds one entry and the exact text expected. Yes/no keys fall back to False, an
    // unknown speed is not used at all, and number keys fall back to their defaults of 1, 65535
    // and 0.
    const Case cases[] = {
        {"TrainingMode=Warp",
         "TrainingMode=Warp is neither True nor False; False is used instead."},
        {"CountingMode=2x", "CountingMode=2x is neither True nor False; False is used instead."},
        {"DealSpeed=Warp", "DealSpeed=Warp is none of Slow, Normal and Fast, and is not used."},
        {"AgentChar=Merlin", "AgentChar=Merlin is not a whole number; 1 is used instead."},
        {"ColorBet=red", "ColorBet=red is not a whole number; 65535 is used instead."},
        {"MusicVolume=loud", "MusicVolume=loud is not a whole number; 0 is used instead."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Faults are cleared and a fresh recorder is made for each case, so each case's checks
        // count only what its own load reported.
        faults.clear();
        test::StoreProblemRecorder run;
        writeMain(std::string("[Options]\r\n") + c.entry + "\r\n");
        load();
        EXPECT_TRUE(faults.reports().empty());
        ASSERT_EQ(run.problems().size(), 1u);
        EXPECT_EQ(run.problems()[0].file, folder.mainSettingsFile());
        EXPECT_EQ(run.problems()[0].reason, c.told);
    }
}

// Each file holding bad values gets its own message, and a file read again in the same run
// (a window reading the same values) is not told again.
TEST_F(LoadRulesTest, EachDamagedFileIsToldOnceInTheRun) {
    // DeckBack=9 is above 1 to 6 and BetIncrement=0 is below 1 to 100, while the main file chooses
    // this file and adds its own bad TrainingMode.
    root.write("Data/Fast.OPT", "[Options]\r\nDeckBack=9\r\nBetIncrement=0\r\n");
    writeMain("[Options]\r\nGameOptions=\\DATA\\Fast.OPT\r\nTrainingMode=Warp\r\n");
    load();
    // The second load reads the same damaged values but adds no message, so two remain: the main
    // file's first, then Fast.OPT's. In Fast.OPT's message BetIncrement comes before DeckBack,
    // although the file lists DeckBack first.
    load();
    ASSERT_EQ(problems.problems().size(), 2u);
    EXPECT_EQ(problems.problems()[0].file, folder.mainSettingsFile());
    EXPECT_EQ(problems.problems()[1].file, root / "Data/Fast.OPT");
    EXPECT_EQ(problems.problems()[1].reason,
              "BetIncrement=0 is out of range (1 to 100); 5 is used instead.\n"
              "DeckBack=9 is out of range (1 to 6); 6 is used instead.");
    EXPECT_TRUE(faults.reports().empty());
}

// A table limit that is not a number keeps the value it had, the default at start-up, and the
// other limit keeps the one the file gives.
TEST_F(LoadRulesTest, ATableLimitThatIsNotANumberLeavesTheOtherAsTheFileGivesIt) {
    // Each case gives one limit as a number and the other as lots, together with the two limits
    // expected afterwards.
    struct Case {
        const char* options;
        std::int32_t tableMin, tableMax;
    };
    for (const Case& c : {Case{"TableMin=7\r\nTableMax=lots\r\n", 7, 10000},
                          Case{"TableMin=lots\r\nTableMax=50\r\n", 5, 50}}) {
        SCOPED_TRACE(c.options);
        // Without this reset, the first case's TableMin of 7 would be the value kept when the
        // second case's TableMin fails, instead of the default 5.
        rules = Settings();
        faults.clear();
        test::StoreProblemRecorder run;
        writeMain(std::string("[Options]\r\n") + c.options);
        load();
        EXPECT_EQ(rules.options.tableMin, c.tableMin);
        EXPECT_EQ(rules.options.tableMax, c.tableMax);
        EXPECT_TRUE(faults.reports().empty());
        ASSERT_EQ(run.problems().size(), 1u) << "the number that failed, and nothing else";
        EXPECT_NE(run.problems()[0].reason.find("=lots is not a whole number"), std::string::npos);
    }
}

// Known texts and yes/no values are read without regard to letter case.
TEST_F(LoadRulesTest, KnownTextsAndYesNoValuesIgnoreLetterCase) {
    // The empty strategy file gives training a file to load. fast, yes and FALSE read as Fast, on
    // and off, and the draw pause of 500 shows that Fast was matched.
    root.write("Data/Single Deck.KVS", "");
    writeMain("[Options]\r\nDealSpeed=fast\r\nTrainingMode=yes\r\nCountingMode=FALSE\r\n");
    load();
    EXPECT_EQ(rules.options.dealSpeed, DealSpeedSetting::Fast);
    EXPECT_EQ(rules.options.drawPause, 500);
    EXPECT_TRUE(rules.selections.trainingMode);
    EXPECT_FALSE(rules.selections.countingMode);
    EXPECT_TRUE(faults.reports().empty());
}

// Every value with a range is checked as it is read: one report names them all, and each
// takes its default, so no limit can make the money overflow.
TEST_F(LoadRulesTest, ValuesOutOfRangeAreReportedOnceAndTakeTheirDefaults) {
    struct Case {
        std::string section, entry;
        std::function<bool(const Settings&)> holdsDefault;
    };
    // TableMin=2147483647, the largest 32-bit value, is refused and gives 5. The other entries
    // fall below or above their ranges in the same way, and each gives that value's default.
    const std::vector<Case> cases = {
        {"Options", "TableMin=2147483647", [](auto& r) { return r.options.tableMin == 5; }},
        {"Options", "TableMax=-3", [](auto& r) { return r.options.tableMax == 10000; }},
        {"Options", "BetIncrement=0", [](auto& r) { return r.options.betIncrement == 5; }},
        {"Options", "NumDecks=12", [](auto& r) { return r.options.decks == 1; }},
        {"Options", "Sounds=2", [](auto& r) { return r.options.sounds; }},
        {"House Rules", "DoubleDown=7",
         [](auto& r) { return r.houseRules.doubleOn == DoublingRule::AnyTotal; }},
        {"House Rules", "DealerPeeks=-1",
         [](auto& r) { return r.houseRules.dealerPeeks == PeekRule::UnderAce; }},
        {"House Rules", "Sidebet=4",
         [](auto& r) { return r.houseRules.sideBet == SideBetRule::Off; }},
        {"House Rules", "SplitBase=0",
         [](auto& r) { return r.houseRules.splitBy == SplitRule::SameRank; }},
        {"House Rules", "Surrender=3",
         [](auto& r) { return r.houseRules.surrender == SurrenderRule::Never; }},
        {"House Rules", "HitSoft17=5", [](auto& r) { return !r.houseRules.dealerHitsSoft17; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        test::StoreProblemRecorder run;
        // The reset makes each check see the default, not a value left by the previous case.
        rules = Settings();
        writeMain("[" + c.section + "]\r\n" + c.entry + "\r\n");
        load();
        EXPECT_TRUE(c.holdsDefault(rules));
        ASSERT_EQ(run.problems().size(), 1u);
        // Each message begins with the entry exactly as written, followed by "is out of range".
        EXPECT_TRUE(run.problems()[0].reason.starts_with(c.entry + " is out of range"))
            << run.problems()[0].reason;
    }
    EXPECT_TRUE(faults.reports().empty());

    // Two bad values in one file, TableMin=0 and BetIncrement=101, still give one message.
    test::StoreProblemRecorder run;
    writeMain("[Options]\r\nTableMin=0\r\nBetIncrement=101\r\n");
    load();
    EXPECT_EQ(run.problems().size(), 1u) << "several values, one message";
}

// TableMax=100 is kept, and TableMin's range narrows to 1 to 100. So 500 is refused, the default 5
// is used, and the message shows the narrowed range.
TEST_F(LoadRulesTest, AMinimumAboveTheMaximumIsRefused) {
    writeMain("[Options]\r\nTableMin=500\r\nTableMax=100\r\n");
    load();
    EXPECT_EQ(rules.options.tableMin, 5);
    EXPECT_EQ(rules.options.tableMax, 100);
    EXPECT_EQ(theOneProblemWith(folder.mainSettingsFile()),
              "TableMin=500 is out of range (1 to 100); 5 is used instead.");
}

TEST_F(LoadRulesTest, GarbageAndABrokenHeaderStillStartWithDefaults) {
    using namespace std::string_literals;
    // Stray bytes raise no fault, and because the header lacks its closing bracket, NumDecks=8
    // sits under no section.
    writeMain("\x00\x01\xff garbage\r\n[Options\r\nNumDecks=8\r\n"s);
    load();
    EXPECT_EQ(rules.options.decks, 1) << "an entry below a broken header belongs to no section";
    EXPECT_TRUE(faults.reports().empty());
}

TEST_F(LoadRulesTest, TheCurrentPlayersFileIsBound) {
    // The name Ann Lee is looked up as ann lee.gam in Data, in lower case, and the player store is
    // bound to it.
    writeMain("[CurrentGambler]\r\nCurrentGambler=Ann Lee\r\n");
    root.write("Data/ann lee.gam", "[Gambler]\r\nName=Ann Lee\r\n");
    load();
    ASSERT_TRUE(stores.player.has_value());
    EXPECT_EQ(stores.player->path(), root / "Data/ann lee.gam");
}

TEST_F(LoadRulesTest, APlayerNameThatIsNoFileNameSelectsNoPlayer) {
    writeMain("[CurrentGambler]\r\nCurrentGambler=../../outside\r\n");
    load();
    EXPECT_FALSE(stores.player.has_value());
    // A name holding path steps binds no player and gets a message saying no player is chosen.
    EXPECT_EQ(theOneProblemWith(folder.mainSettingsFile()),
              "CurrentGambler=../../outside is not a player's name; no player is chosen.");
}

TEST_F(LoadRulesTest, AnEmptyOrHostileCurrentPlayerSelectsNoPlayer) {
    // Empty is what deleting the current player leaves: no player, and nothing to report.
    writeMain("[CurrentGambler]\r\nCurrentGambler=\r\n");
    load();
    EXPECT_FALSE(stores.player.has_value());
    EXPECT_TRUE(faults.reports().empty());

    // A name with a full stop is refused as well, leaving no player bound.
    writeMain("[CurrentGambler]\r\nCurrentGambler=Ann.Lee\r\n");
    load();
    EXPECT_FALSE(stores.player.has_value()) << "a full stop is no part of a player's name";
}

} // namespace
} // namespace brelvan::settings
