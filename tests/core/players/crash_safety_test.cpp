#include "engine_fixture.h"

#include "core/players/player_file_statistics.h"
#include "core/players/player_record.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace brelvan::players {
namespace {

// What the playing process tells the watching one, one record per write of the file.
struct Note {
    std::int32_t committed; // 0: about to write, 1: written
    std::int32_t balance;
};

// Tells the pipe about every write before and after it happens.
class ReportingStatistics : public PlayerStatistics {
public:
    ReportingStatistics(PlayerStatistics& real, int pipe)
        : real_(real)
        , pipe_(pipe) {}
    void record(Result result, bool countHand, const TableMoney& money) override {
        real_.record(result, countHand, money);
        toStore_ = money.balance;
    }
    void store() override {
        if (!toStore_) {
            real_.store();
            return;
        }
        tell({0, *toStore_});
        real_.store();
        tell({1, *toStore_});
        toStore_.reset();
    }

private:
    void tell(Note note) const {
        if (write(pipe_, &note, sizeof note) != sizeof note) {
            _exit(3);
        }
    }
    PlayerStatistics& real_;
    int pipe_;
    // The balance the next write stores.
    std::optional<std::int32_t> toStore_;
};

// The table of the playing process: rounds won and lost one after another, until it is
// killed.
class PlayingTable : public test::EngineTest {
public:
    void TestBody() override {}

    [[noreturn]] void playUntilKilled(const std::filesystem::path& playerFile, int pipe) {
        stores.player.emplace(playerFile);
        rules.options.winLoseSounds = false;
        PlayerFileStatistics real({stores.player, rules, {}});
        ReportingStatistics reporting(real, pipe);
        StatisticsRecorder recorder(reporting);
        events.subscribe(recorder);
        for (int round = 0;; ++round) {
            engine().newGame();
            placeBet(5 + round % 20);
            deal(round % 3 == 0 ? std::vector<std::string>{"10", "10", "9", "7"}
                                : std::vector<std::string>{"10", "10", "7", "9"});
            while (engine().handInPlay()) {
                engine().stand();
            }
        }
    }
};

TEST(PlayerFileCrashSafety, AKilledTableLeavesTheLastCommittedBalance) {
    test::TempFolder root;
    std::filesystem::create_directories(root / "Data");
    root.write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nCurrentBalance=500000\r\n"
                               "CurrentStake=100\r\n");
    const settings::IniFile file(root / "Data/Ann.GAM");
    std::mt19937 dice(20261213);
    std::int32_t expected = 500000;
    // Made before the first fork, so that its folder is removed by this process.
    PlayingTable table;
    int writesSeen = 0;
    for (int round = 0; round < 300; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            table.playUntilKilled(file.path(), fds[1]);
        }
        close(fds[1]);
        usleep(std::uniform_int_distribution<useconds_t>(1000, 40000)(dice));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the table stopped by itself: " << status;

        // A balance written but not yet told as committed.
        bool hasPending = false;
        std::int32_t pending = 0;
        Note note{};
        while (read(fds[0], &note, sizeof note) == sizeof note) {
            if (note.committed) {
                expected = note.balance;
                hasPending = false;
                ++writesSeen;
            } else {
                hasPending = true;
                pending = note.balance;
            }
        }
        close(fds[0]);

        const std::optional<PlayerRecord> read = readPlayerRecord(file);
        ASSERT_TRUE(read) << "after kill " << round;
        const PlayerRecord& record = *read;
        // A write that finished just before the kill, but was not yet told, counts as done.
        if (hasPending && record.currentBalance == pending) {
            expected = pending;
        }
        ASSERT_EQ(record.currentBalance, expected) << "after kill " << round;
        ASSERT_EQ(record.hands, record.settledHands());
    }
    EXPECT_GT(writesSeen, 20) << "the kills came before any play";
}

} // namespace
} // namespace brelvan::players
