#include "core/players/player_file_statistics.h"

#include "core/players/player_record.h"
#include "fault_recorder.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace brelvan::players {
namespace {

class PlayerStatsTest : public ::testing::Test {
protected:
    PlayerStatsTest() {
        std::filesystem::create_directories(folder / "Data");
        player.emplace(folder / "Data/Ann.GAM");
    }

    // What the file holds once what was recorded is stored.
    PlayerRecord record() {
        stats.store();
        return readPlayerRecord(*player).value();
    }
    std::string fileText() {
        stats.store();
        return folder.read("Data/Ann.GAM");
    }

    test::TempFolder folder;
    test::FaultRecorder faults;
    test::StoreProblemRecorder problems;
    std::optional<settings::IniFile> player;
    settings::Settings rules;
    TableMoney money{.balance = 1000, .stake = 100, .sideBetAmount = 0};
    std::vector<std::string> warnings;
    PlayerFileStatistics stats{
        {player, rules, [this](const std::string& text, const std::string& title) {
             warnings.push_back(title + ": " + text);
         }}};
};

// ---- each result code ----

struct ResultCase {
    Result result;
    std::int32_t PlayerRecord::*count; // nullptr: money only
    std::int32_t PlayerRecord::*amount;
};

class ResultCodeTest : public PlayerStatsTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultCodeTest, AddsOneToItsCountAndTheSideBetAmountToItsTotal) {
    const ResultCase c = GetParam();
    folder.write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nWins=2\r\nLosses=2\r\nPushes=2\r\n"
                                 "BlackJacks=2\r\nSurrenders=2\r\nOUWins=2\r\nOULosses=2\r\n"
                                 "S7Wins=2\r\nS7Losses=2\r\nOU_WinAmount=10\r\n"
                                 "OU_LossAmount=10\r\nS7_WinAmount=10\r\nS7_LossAmount=10\r\n");
    money.sideBetAmount = 5;
    stats.record(c.result, false, money);

    const PlayerRecord r = record();
    for (auto field : {&PlayerRecord::wins, &PlayerRecord::losses, &PlayerRecord::pushes,
                       &PlayerRecord::blackJacks, &PlayerRecord::surrenders, &PlayerRecord::ouWins,
                       &PlayerRecord::ouLosses, &PlayerRecord::s7Wins, &PlayerRecord::s7Losses}) {
        EXPECT_EQ(r.*field, field == c.count ? 3 : 2);
    }
    for (auto field : {&PlayerRecord::ouWinAmount, &PlayerRecord::ouLossAmount,
                       &PlayerRecord::s7WinAmount, &PlayerRecord::s7LossAmount}) {
        EXPECT_EQ(r.*field, field == c.amount ? 15 : 10);
    }
    EXPECT_EQ(r.hands, r.settledHands());
    EXPECT_EQ(r.currentBalance, 1000);
    EXPECT_EQ(r.currentStake, 100);
    EXPECT_EQ(r.name, "Ann");
}

INSTANTIATE_TEST_SUITE_P(
    AllCodes, ResultCodeTest,
    ::testing::Values(
        ResultCase{Result::None, nullptr, nullptr},
        ResultCase{Result::Win, &PlayerRecord::wins, nullptr},
        ResultCase{Result::Loss, &PlayerRecord::losses, nullptr},
        ResultCase{Result::Push, &PlayerRecord::pushes, nullptr},
        ResultCase{Result::BlackJack, &PlayerRecord::blackJacks, nullptr},
        ResultCase{Result::BalancesOnly, nullptr, nullptr},
        ResultCase{Result::Surrender, &PlayerRecord::surrenders, nullptr},
        ResultCase{Result::OverUnderWin, &PlayerRecord::ouWins, &PlayerRecord::ouWinAmount},
        ResultCase{Result::OverUnderLoss, &PlayerRecord::ouLosses, &PlayerRecord::ouLossAmount},
        ResultCase{Result::SuperSevensWin, &PlayerRecord::s7Wins, &PlayerRecord::s7WinAmount},
        ResultCase{Result::SuperSevensLoss, &PlayerRecord::s7Losses, &PlayerRecord::s7LossAmount}));

// ---- the hand counter and the balances ----

TEST_F(PlayerStatsTest, HandsAlwaysEndAsWinsLossesAndPushes) {
    for (int i = 0; i < 7; ++i) {
        stats.record(Result::None, true, money);
    }
    EXPECT_EQ(record().hands, 0) << "counted hands are not hands until they end";
    for (Result code : {Result::Win, Result::Win, Result::Win, Result::Loss, Result::Push}) {
        stats.record(Result::None, true, money);
        stats.record(code, true, money);
    }
    stats.record(Result::BlackJack, true, money);
    stats.record(Result::Surrender, false, money);
    const PlayerRecord r = record();
    EXPECT_EQ(r.hands, 5);
    EXPECT_EQ(r.wins, 3);
    EXPECT_EQ(r.losses, 1);
    EXPECT_EQ(r.pushes, 1);
}

TEST_F(PlayerStatsTest, BalanceHighAndLowFollowTheStoredBalance) {
    writeNewPlayer(*player, "Ann", 1000, 100);
    for (std::int32_t balance : {1200, 900, 1500, 300, 1100}) {
        money.balance = balance;
        stats.record(Result::BalancesOnly, false, money);
    }
    const PlayerRecord r = record();
    EXPECT_EQ(r.currentBalance, 1100);
    EXPECT_EQ(r.balanceHigh, 1500);
    EXPECT_EQ(r.balanceLow, 300);
}

TEST_F(PlayerStatsTest, KeysAreWrittenInTheRecordingOrder) {
    stats.record(Result::Win, false, money);
    EXPECT_EQ(fileText(), "[Gambler]\r\nHands=1\r\nWins=1\r\nLosses=0\r\nPushes=0\r\n"
                          "BlackJacks=0\r\nSurrenders=0\r\nCurrentBalance=1000\r\n"
                          "CurrentStake=100\r\nBalanceHigh=1000\r\nBalanceLow=0\r\nS7Wins=0\r\n"
                          "S7Losses=0\r\nOUWins=0\r\nOULosses=0\r\nOU_LossAmount=0\r\n"
                          "OU_WinAmount=0\r\nS7_LossAmount=0\r\nS7_WinAmount=0\r\n");
}

// What a command of the table recorded is written once, as the command is done.
TEST_F(PlayerStatsTest, RecordsWaitForTheStoreAndAreWrittenTogether) {
    writeNewPlayer(*player, "Ann", 1000, 100);
    const std::string before = folder.read("Data/Ann.GAM");
    stats.record(Result::None, true, money);
    money.balance = 1100;
    stats.record(Result::Win, true, money);
    EXPECT_EQ(folder.read("Data/Ann.GAM"), before) << "nothing is written before the store";
    stats.store();
    const PlayerRecord r = readPlayerRecord(*player).value();
    EXPECT_EQ(r.wins, 1);
    EXPECT_EQ(r.currentBalance, 1100);
}

TEST_F(PlayerStatsTest, AResetPlayerStartsAgain) {
    stats.record(Result::Win, true, money);
    stats.store();
    ASSERT_TRUE(writeResetPlayer(*player, "Ann"));
    const PlayerRecord r = record();
    EXPECT_EQ(r.name, "Ann");
    EXPECT_EQ(r.currentBalance, 1000);
    EXPECT_EQ(r.currentStake, 100);
    EXPECT_EQ(r.balanceHigh, 1000);
    EXPECT_EQ(r.balanceLow, 1000);
    EXPECT_EQ(r.wins, 0);
    EXPECT_EQ(r.settledHands(), 0);
}

TEST_F(PlayerStatsTest, AWinWithNoPlayerWritesNothing) {
    player.reset();
    stats.record(Result::Win, true, money);
    stats.store();
    EXPECT_FALSE(std::filesystem::exists(folder / "Data/Ann.GAM"));
}

// ---- the Debug box ----

TEST_F(PlayerStatsTest, DebugWarnsBeforeAStakeOfZeroIsStored) {
    rules.selections.debug = true;
    stats.record(Result::Win, false, money);
    EXPECT_TRUE(warnings.empty());
    money.stake = 0;
    stats.record(Result::Loss, false, money);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "Yikes!: CurrentStake=0\nCurrentBalance= 1000\nBalanceHigh= 1000\n"
                           "BalanceLow= 0\nHands= 2\nWins= 1\nLosses= 1\nPushes= 0\n"
                           "BlackJacks= 0\nSurrenders= 0");
    EXPECT_EQ(record().currentStake, 0) << "the box warns; the values are still stored";
}

// ---- damaged files ----

struct DamagedCase {
    const char* name;
    const char* file;
    const char* told; // how the message starts
};

class DamagedFileTest : public PlayerStatsTest,
                        public ::testing::WithParamInterface<DamagedCase> {};

// One plain message names the file and the damaged key, however often the file is read; it
// is never told as a fault of the program.
TEST_P(DamagedFileTest, IsToldOnceAndNeverOverwritten) {
    const std::string original = GetParam().file;
    folder.write("Data/Ann.GAM", original);
    stats.record(Result::Win, true, money);
    stats.record(Result::Loss, true, money);
    EXPECT_FALSE(readPlayerRecord(*player));
    EXPECT_EQ(fileText(), original);
    EXPECT_TRUE(faults.reports().empty());
    ASSERT_EQ(problems.problems().size(), 1U);
    EXPECT_EQ(problems.problems()[0].file, folder / "Data/Ann.GAM");
    EXPECT_EQ(problems.problems()[0].kind, settings::StoreProblem::Kind::BadContents);
    EXPECT_EQ(problems.problems()[0].reason.rfind(GetParam().told, 0), 0U)
        << problems.problems()[0].reason;
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"NegativeBalance", "[Gambler]\r\nWins=40\r\nCurrentBalance=-5\r\n",
                    "CurrentBalance=-5 is out of range (0 to 1000000000).\nUntil the file"},
        DamagedCase{"HugeBalance", "[Gambler]\r\nWins=40\r\nCurrentBalance=99999999999\r\n",
                    "CurrentBalance=99999999999 is not a whole number.\n"},
        DamagedCase{"TextForACount", "[Gambler]\r\nWins=forty\r\nCurrentBalance=500\r\n",
                    "Wins=forty is not a whole number.\n"},
        DamagedCase{"CountBeyondRange", "[Gambler]\r\nWins=2000000000\r\n",
                    "Wins=2000000000 is out of range (0 to 500000000).\n"},
        DamagedCase{"SeveralKeys", "[Gambler]\r\nCurrentStake=-1\r\nCurrentBalance=x\r\n",
                    "CurrentBalance=x is not a whole number.\n"
                    "CurrentStake=-1 is out of range (0 to 1000000000).\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that fails is told once, by the store, in plain words: no second message.
TEST_F(PlayerStatsTest, AFailedSaveIsToldOnceAsNotSaved) {
    player.emplace(folder / "Gone/Ann.GAM");
    stats.record(Result::Win, true, money);
    stats.store();
    stats.record(Result::Loss, true, money);
    stats.store();
    EXPECT_TRUE(faults.reports().empty());
    ASSERT_EQ(problems.problems().size(), 1U);
    EXPECT_EQ(problems.problems()[0].file, folder / "Gone/Ann.GAM");
    EXPECT_EQ(problems.problems()[0].kind, settings::StoreProblem::Kind::NotSaved);
}

TEST_F(PlayerStatsTest, AFileWithoutTheSectionGainsItAndKeepsTheRest) {
    folder.write("Data/Ann.GAM", "[Notes]\r\nText=mine\r\n");
    stats.record(Result::Win, true, money);
    EXPECT_EQ(record().wins, 1);
    EXPECT_EQ(fileText().rfind("[Notes]\r\nText=mine\r\n", 0), 0U);
    EXPECT_TRUE(faults.reports().empty());
}

TEST_F(PlayerStatsTest, MoneyValuesWithDecimalsAreRoundedToWholeDollars) {
    folder.write("Data/Ann.GAM", "[Gambler]\r\nCurrentBalance=1500.5\r\nBalanceHigh=2000.75\r\n");
    const PlayerRecord r = record();
    EXPECT_EQ(r.currentBalance, 1500);
    EXPECT_EQ(r.balanceHigh, 2001);
}

} // namespace
} // namespace brelvan::players
