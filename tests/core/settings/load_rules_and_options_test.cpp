/*
 * Checks that LoadRulesAndOptions fills a RulesAndOptions from the settings files in a temporary
 * program folder, and tells the program what it loaded through a hooks object. Each test writes
 * Data/KVQ.DAT, and sometimes a second file, then calls load() and checks the fields, the recorded
 * hook calls, the bound stores and the faults raised. The fixture makes the folder and binds the
 * main store before any test body runs. Its FaultRecorder lives as long as the test, so it sees
 * every fault from every load in that test.
 */
#include "settings/load_rules_and_options.h"

#include "fault_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::settings {
namespace {

// Records what loading asks of the rest of the program.
class RecordingHooks : public LoadRulesHooks {
public:
    // Each call is kept in order as a (colour, target) pair, so a test can check both the values
    // and the order of the targets.
    void SetScreenColor(std::int32_t colour, int target) override {
        colours.push_back({colour, target});
    }
    void SetMusicVolume(std::int32_t volume) override { musicVolume = volume; }
    void LoadStrategy(const std::filesystem::path& file) override { strategy = file; }
    void LoadCountingSystem(const std::filesystem::path& file) override { countingSystem = file; }
    void UseCountingSystem() override { countingUsed = true; }
    void UpdateTrainingMode(const std::string& label) override { labels.push_back(label); }
    void showSideBetAreas(std::int16_t sidebet) override { sideBetAreas = sidebet; }
    void loadMusicList() override { musicListLoaded = true; }

    std::vector<std::pair<std::int32_t, int>> colours;
    std::int32_t musicVolume = 0;
    std::filesystem::path strategy;
    std::filesystem::path countingSystem;
    bool countingUsed = false;
    std::vector<std::string> labels;
    // Starts at -1, so a test can see that the hook was called even when it was given the default
    // of 1.
    std::int16_t sideBetAreas = -1;
    bool musicListLoaded = false;
};

class LoadRulesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so root exists before folder takes its path. The
    // data folder is made before the main store is bound, so a test that writes no file still
    // loads from a folder that exists.
    LoadRulesTest()
        : folder(root.path()) {
        std::filesystem::create_directories(folder.data());
        stores.main.Init(folder.mainSettingsFile());
    }

    void writeMain(std::string_view contents) { root.write("Data/KVQ.DAT", contents); }
    void load() { LoadRulesAndOptions(rules, stores, folder, hooks); }

    test::TempFolder root;
    ProgramFolder folder;
    SettingsStores stores;
    RulesAndOptions rules;
    RecordingHooks hooks;
    test::FaultRecorder faults;
};

// With no KVQ.DAT, each field takes its default and both the game-options and house-rules stores
// fall back to the main settings file. No player is bound, yet the hooks still get the colours,
// the side bet and the music list.
TEST_F(LoadRulesTest, AnEmptyFolderGivesTheDefaults) {
    load();
    EXPECT_FALSE(rules.TrainingMode);
    EXPECT_TRUE(rules.BasicStrategy.empty());
    EXPECT_FALSE(rules.CountingMode);
    EXPECT_EQ(rules.AgentChar, 1);
    EXPECT_EQ(rules.AgentEnabled, 1);
    EXPECT_EQ(rules.NumDecks, 1);
    EXPECT_EQ(rules.NumPlayers, 1);
    EXPECT_EQ(rules.DealSpeed, "Fast");
    EXPECT_EQ(rules.DrawPause, 500);
    EXPECT_EQ(rules.ResultPause, 250);
    EXPECT_EQ(rules.DealPause, 0);
    EXPECT_EQ(rules.TableMin, 5);
    EXPECT_EQ(rules.TableMax, 10000);
    EXPECT_EQ(rules.BetIncrement, 5);
    EXPECT_EQ(rules.ShufflePointText, "1/3 Cards Remaining");
    EXPECT_EQ(rules.DeckBack, 6);
    EXPECT_EQ(rules.ShowHandTotals, 1);
    EXPECT_EQ(rules.Sounds, 1);
    EXPECT_EQ(rules.WinLoseSounds, 0);
    EXPECT_EQ(rules.Music, 1);
    EXPECT_EQ(rules.RandomizeTracks, 1);
    EXPECT_EQ(rules.MusicFile, root / "Sounds/Echoes.mid");
    EXPECT_EQ(rules.MusicPause, 1);
    EXPECT_EQ(rules.SplitBase, 2);
    EXPECT_EQ(rules.NumSplits, 4);
    EXPECT_EQ(rules.DoubleDown, 1);
    EXPECT_EQ(rules.DealerPeeks, 1);
    EXPECT_EQ(rules.Surrender, 1);
    EXPECT_EQ(rules.Sidebet, 1);
    EXPECT_EQ(rules.DoubleDownAfterSplit, 1);
    EXPECT_EQ(rules.DoubleDownSoft, 1);
    EXPECT_EQ(rules.DoubleDownAnyNumber, 0);
    EXPECT_EQ(rules.HitSoft17, 0);
    EXPECT_EQ(rules.ResplitAces, 1);
    EXPECT_EQ(rules.DrawToSplitAce, 0);
    EXPECT_EQ(rules.Insurance, 1);
    EXPECT_TRUE(rules.Tours && rules.Colors && rules.Resolution && rules.NoSoundCard &&
                rules.NoCurrentPlayer);
    EXPECT_EQ(hooks.sideBetAreas, 1);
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

// Single Deck.KVS is found in Data without any setting naming it, and a bare [Hard] header is
// enough to start training with the label Basic.
TEST_F(LoadRulesTest, TheShippedSingleDeckStrategyTurnsTrainingOn) {
    root.write("Data/Single Deck.KVS", "[Hard]\r\n");
    load();
    EXPECT_TRUE(rules.TrainingMode);
    EXPECT_EQ(rules.BasicStrategy, root / "Data/Single Deck.KVS");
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
    EXPECT_EQ(rules.NumDecks, GetParam().expected);
}

// Stored counts round down to the nearest of 1, 2, 4, 6 and 8: 3 reads as 2, 5 as 4 and 7 as 6.
INSTANTIATE_TEST_SUITE_P(Counts, DeckMappingTest,
                         ::testing::Values(DeckCase{"1", 1}, DeckCase{"2", 2}, DeckCase{"3", 2},
                                           DeckCase{"4", 4}, DeckCase{"5", 4}, DeckCase{"6", 6},
                                           DeckCase{"7", 6}, DeckCase{"8", 8}));

// The stored path \DATA\Casino.OPT, with backslashes and in other letter case, resolves to
// Data/casino.opt. Once that file is chosen, NumDecks=8 and DealSpeed=Slow in KVQ.DAT are ignored,
// and a deal speed the chosen file leaves out stays Fast.
TEST_F(LoadRulesTest, AChosenGameOptionsFileIsTheOnlySourceOfGameOptions) {
    writeMain("[Options]\r\nGameOptions=\\DATA\\Casino.OPT\r\nNumDecks=8\r\nDealSpeed=Slow\r\n");
    root.write("Data/casino.opt", "[Options]\r\nNumDecks=2\r\nTableMin=25\r\n");
    load();
    EXPECT_EQ(rules.GameOptions, root / "Data/casino.opt");
    EXPECT_EQ(rules.NumDecks, 2);
    EXPECT_EQ(rules.TableMin, 25);
    EXPECT_EQ(rules.DealSpeed, "Fast") << "not taken from KVQ.DAT";
}

// The chosen file's house rules win over KVQ.DAT's (HitSoft17 0 becomes 1), and side bet 3 reaches
// both the field and the hook.
TEST_F(LoadRulesTest, AChosenHouseRulesFileHoldsTheHouseRules) {
    writeMain("[Options]\r\nHouseRules=\\DATA\\Vegas.HRL\r\n[House Rules]\r\nHitSoft17=0\r\n");
    root.write("Data/Vegas.HRL", "[House Rules]\r\nHitSoft17=1\r\nSideBet=3\r\n");
    load();
    EXPECT_EQ(rules.HitSoft17, 1);
    EXPECT_EQ(rules.Sidebet, 3);
    EXPECT_EQ(hooks.sideBetAreas, 3);
}

// A strategy name without a dot turns training off despite TrainingMode=True, and no strategy is
// loaded.
TEST_F(LoadRulesTest, AStrategyWithoutAFileNameSwitchesTrainingOff) {
    writeMain("[Options]\r\nTrainingMode=True\r\nBasicStrategy=\\DATA\\NoDot\r\n");
    load();
    EXPECT_FALSE(rules.TrainingMode);
    EXPECT_TRUE(hooks.strategy.empty());
}

// Three spellings of on are read here: true, -1 and TRUE. When every mode is on, the last label
// sent is Error Logging.
TEST_F(LoadRulesTest, ErrorLoggingLabelWinsWhenEveryModeIsOn) {
    writeMain("[Options]\r\nTrainingMode=true\r\nBasicStrategy=\\DATA\\A.KVS\r\n"
              "CountingMode=-1\r\nCountingSystem=\\DATA\\HiLo.KVC\r\nLoggingMode=TRUE\r\n");
    load();
    EXPECT_TRUE(rules.TrainingMode);
    EXPECT_TRUE(rules.CountingMode);
    EXPECT_TRUE(rules.LoggingMode);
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

TEST_F(LoadRulesTest, AnUnknownDealSpeedLeavesThePausesAtZero) {
    writeMain("[Options]\r\nDealSpeed=Warp\r\n");
    load();
    EXPECT_EQ(rules.DealSpeed, "Warp");
    EXPECT_EQ(rules.DrawPause, 0);
    EXPECT_EQ(rules.ResultPause, 0);
    EXPECT_EQ(rules.DealPause, 0);
}

// Loading twice shows that each speed sets all three pauses: Slow gives 2000, 1000 and 200, Normal
// gives 1000, 500 and 100, and Fast gives 500, 250 and 0.
TEST_F(LoadRulesTest, SlowAndNormalSetTheirPauses) {
    writeMain("[Options]\r\nDealSpeed=Slow\r\n");
    load();
    EXPECT_EQ(std::tuple(rules.DrawPause, rules.ResultPause, rules.DealPause),
              std::tuple(2000, 1000, 200));
    writeMain("[Options]\r\nDealSpeed=Normal\r\n");
    load();
    EXPECT_EQ(std::tuple(rules.DrawPause, rules.ResultPause, rules.DealPause),
              std::tuple(1000, 500, 100));
}

TEST_F(LoadRulesTest, AnEmptyMusicFileReadsAsTheDefaultTrack) {
    writeMain("[Options]\r\nMusicFile=\r\nMusicVolume=-1\r\n");
    load();
    EXPECT_EQ(rules.MusicFile, root / "Sounds/Echoes.mid");
    EXPECT_EQ(hooks.musicVolume, -1);
}

// Each bad number raises one fault with this tag, and the field it belongs to keeps 0. TableMin=25
// and HitSoft17=1 after it still load, and AgentChar=0 turns the agent off.
TEST_F(LoadRulesTest, ABadNumberIsReportedAndTheRestStillLoads) {
    writeMain("[Options]\r\nNumDecks=lots\r\nTableMin=25\r\nAgentChar=0\r\n"
              "[House Rules]\r\nNumSplits=99999\r\nHitSoft17=1\r\n");
    load();
    EXPECT_EQ(faults.tags(), (std::vector<std::string>{"theGame.LoadRulesAndOptions",
                                                       "theGame.LoadRulesAndOptions"}));
    EXPECT_EQ(rules.NumDecks, 0) << "the field that failed keeps its value";
    EXPECT_EQ(rules.NumSplits, 0);
    EXPECT_EQ(rules.TableMin, 25);
    EXPECT_EQ(rules.HitSoft17, 1);
    EXPECT_EQ(rules.AgentEnabled, 0);
}

// Stray bytes raise no fault. Because the header lacks its closing bracket, NumDecks=8 sits under
// no section and the decks stay at 1.
TEST_F(LoadRulesTest, GarbageAndABrokenHeaderStillStartWithDefaults) {
    using namespace std::string_literals;
    writeMain("\x00\x01\xff garbage\r\n[Options\r\nNumDecks=8\r\n"s);
    load();
    EXPECT_EQ(rules.NumDecks, 1) << "an entry below a broken header belongs to no section";
    EXPECT_TRUE(faults.reports().empty());
}

// The name Ann Lee is looked up as ann lee.gam in Data, in lower case.
TEST_F(LoadRulesTest, TheCurrentPlayersFileIsBound) {
    writeMain("[CurrentGambler]\r\nCurrentGambler=Ann Lee\r\n");
    root.write("Data/ann lee.gam", "[Gambler]\r\nName=Ann Lee\r\n");
    load();
    ASSERT_TRUE(stores.player.has_value());
    EXPECT_EQ(stores.player->path(), root / "Data/ann lee.gam");
}

// A name holding path steps binds no player and raises exactly one fault.
TEST_F(LoadRulesTest, APlayerNameThatIsNoFileNameSelectsNoPlayer) {
    writeMain("[CurrentGambler]\r\nCurrentGambler=../../outside\r\n");
    load();
    EXPECT_FALSE(stores.player.has_value());
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"theGame.LoadRulesAndOptions"});
}

} // namespace
} // namespace brelvan::settings
