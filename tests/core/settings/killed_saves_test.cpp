// A save killed at any moment leaves the file wholly old or wholly new: each kind of file the
// program saves in several values at once is written by a child process, again and again,
// that is killed at random moments.
#include "core/counting/counting_system.h"
#include "core/settings/program_folder.h"
#include "core/training/strategy_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace brelvan::settings {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// One kind of save, in two versions that differ in every value it writes.
struct KilledSaveCase {
    const char* name;
    const char* fileName;
    std::function<bool(const fs::path& file, bool newVersion)> save;
};

StrategyTables strategyVersion(bool newVersion) {
    StrategyTables tables;
    for (const auto table : {StrategyTable::Soft, StrategyTable::Pairs, StrategyTable::Hard}) {
        for (int cell = 1; cell <= StrategyCells; ++cell) {
            tables.setCell(table, cell,
                           newVersion ? StrategyCode::DoubleElseHit : StrategyCode::Hit);
        }
    }
    return tables;
}

counting::CountingSystem countingVersion(bool newVersion) {
    counting::CountingSystem system;
    system.startCount = newVersion ? -4 : 0;
    for (std::size_t card = 1; card <= 10; ++card) {
        system.values[card] = static_cast<std::int16_t>(newVersion ? 2 : -1);
    }
    return system;
}

const KilledSaveCase KilledSaves[] = {
    {"Strategy", "Mine.KVS",
     [](const fs::path& file, bool newVersion) {
         return training::writeStrategyFile(file, strategyVersion(newVersion));
     }},
    {"CountingSystem", "Mine.KVC",
     [](const fs::path& file, bool newVersion) {
         return counting::writeCountingSystem(file, countingVersion(newVersion));
     }},
};

class KilledSaveTest : public ::testing::TestWithParam<KilledSaveCase> {};

TEST_P(KilledSaveTest, LeavesTheOldFileOrTheNewOneWhole) {
    const KilledSaveCase& kind = GetParam();
    TempFolder folder;
    const ProgramFolder program(folder.path());
    const fs::path file = folder / "Data" / kind.fileName;
    fs::create_directories(file.parent_path());
    // The two versions as the save writes them; the file starts as the old one.
    ASSERT_TRUE(kind.save(file, true));
    const std::string newText = test::readFile(file);
    ASSERT_TRUE(kind.save(file, false));
    const std::string oldText = test::readFile(file);
    ASSERT_NE(oldText, newText);

    std::mt19937 random(20261213);
    int kills = 0;
    int caughtNew = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (bool newVersion = true;; newVersion = !newVersion) {
                kind.save(file, newVersion);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 25000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++kills;

        const std::string now = test::readFile(file);
        ASSERT_TRUE(now == oldText || now == newText) << "kill " << kills << " left a mixed file";
        caughtNew += now == newText ? 1 : 0;
        program.removeStaleTemporaryFiles();
        ASSERT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1)
            << "a temporary file was left behind";
    }
    // Not a requirement, but the test only shows something when kills hit the saves.
    RecordProperty("Kills", kills);
    RecordProperty("KillsThatLeftTheNewVersion", caughtNew);
}

INSTANTIATE_TEST_SUITE_P(EveryMultiValueSave, KilledSaveTest, ::testing::ValuesIn(KilledSaves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelvan::settings
