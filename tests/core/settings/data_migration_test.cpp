/*
 * Checks moveDataFiles, which moves old files from a program folder's root into its data and
 * sounds folders. Absolute paths in the main settings, option and play set files come out
 * upper-case and relative to the program folder, and other files move unchanged. A failed move is
 * reported while the rest go on, and a run stopped after any step is finished by the next start.
 * Each fixture test starts from a fresh temporary folder whose data folder already exists.
 */
#include "core/settings/data_migration.h"

#include "core/settings/ini_file.h"
#include "fault_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace brelvan::settings {
namespace {

class DataMigrationTest : public ::testing::Test {
protected:
    DataMigrationTest()
        : folder(root.path()) {
        std::filesystem::create_directories(folder.data());
    }

    // The absolute form the old files hold, joined with a forward slash.
    std::string oldPath(const std::string& name) const { return root.path().string() + "/" + name; }

    test::TempFolder root;
    ProgramFolder folder;
    test::FaultRecorder faults;
};

TEST_F(DataMigrationTest, AnOldMainFileReplacesTheOneInDataWithRelativePaths) {
    root.write("Data/KVQ.DAT", "[Options]\r\nNumDecks=1\r\n");
    root.write("KVQ.DAT", "[Options]\r\nHouseRules=" + oldPath("Vegas.HRL") +
                              "\r\nMusicFile=" + oldPath("Echoes.mid") +
                              "\r\nBasicStrategy=" + oldPath("Single Deck.KVS") + "\r\n");
    moveDataFiles(folder);

    EXPECT_FALSE(std::filesystem::exists(root / "KVQ.DAT"));
    const IniFile moved(folder.mainSettingsFile());
    // Paths come out relative to the program folder in upper case: .mid under SOUNDS, the others
    // under DATA.
    EXPECT_EQ(moved.getSetting("Options", "HouseRules"), "\\DATA\\VEGAS.HRL");
    EXPECT_EQ(moved.getSetting("Options", "MusicFile"), "\\SOUNDS\\ECHOES.MID");
    EXPECT_EQ(moved.getSetting("Options", "BasicStrategy"), "\\DATA\\SINGLE DECK.KVS");
    // The older main file in Data is replaced whole, so its NumDecks is gone rather than merged.
    EXPECT_EQ(moved.getSetting("Options", "NumDecks"), "");
    EXPECT_TRUE(faults.reports().empty());
}

TEST_F(DataMigrationTest, OptionAndPlaySetFilesHaveTheirPathsRewritten) {
    root.write("Casino.opt", "[Options]\r\nMusicFile=" + oldPath("Echoes.mid") + "\r\n");
    root.write("Night.SET", "[Play Set]\r\nStrategy=" + oldPath("Basic.KVS") +
                                "\r\nCountingSystem=" + oldPath("HiLo.KVC") + "\r\n");
    // A strategy file moves, but its contents keep the old path.
    root.write("Basic.KVS", "[Hard]\r\nx=" + oldPath("untouched") + "\r\n");
    root.write("chips.WAV", "sound");
    moveDataFiles(folder);

    EXPECT_EQ(IniFile(folder.data() / "Casino.opt").getSetting("Options", "MusicFile"),
              "\\SOUNDS\\ECHOES.MID");
    const IniFile set(folder.data() / "Night.SET");
    EXPECT_EQ(set.getSetting("Play Set", "Strategy"), "\\DATA\\BASIC.KVS");
    EXPECT_EQ(set.getSetting("Play Set", "CountingSystem"), "\\DATA\\HILO.KVC");
    EXPECT_EQ(set.getSetting("Play Set", "HouseRules"), "");
    EXPECT_EQ(IniFile(folder.data() / "Basic.KVS").getSetting("Hard", "x"), oldPath("untouched"));
    EXPECT_EQ(test::readFile(folder.sounds() / "chips.WAV"), "sound");
}

TEST_F(DataMigrationTest, AFolderWithoutOldFilesOnlyGainsSounds) {
    // Nothing in Data is rewritten, down to its mixed line endings, and files of other kinds stay
    // at the root.
    root.write("Data/KVQ.DAT", "[Options]\r\nNumDecks=2\n");
    root.write("readme.txt", "stays");
    root.write(".brelvan.lock", "");
    moveDataFiles(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder.sounds()));
    EXPECT_EQ(root.read("Data/KVQ.DAT"), "[Options]\r\nNumDecks=2\n");
    EXPECT_EQ(root.read("readme.txt"), "stays");
    EXPECT_TRUE(std::filesystem::exists(root / ".brelvan.lock"));
}

TEST_F(DataMigrationTest, AFailedMoveIsReportedAndStartUpGoesOn) {
    root.write("Stuck.GAM", "[Gambler]\r\nName=Stuck\r\n");
    std::filesystem::create_directory(folder.data() / "Stuck.GAM"); // a folder in the way
    root.write("Rules.HRL", "[House Rules]\r\n");
    moveDataFiles(folder);
    // One report, tagged with the step that failed, and the next file still moves.
    EXPECT_EQ(faults.tags(), std::vector<std::string>{"frmMain.MoveDataFile"});
    EXPECT_TRUE(std::filesystem::exists(root / "Stuck.GAM")) << "a failed move loses nothing";
    EXPECT_TRUE(std::filesystem::exists(folder.data() / "Rules.HRL"));
}

// Every file below the folder with its contents.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    // Keys are paths relative to the root, so trees in different temporary folders compare equal
    // when alike, in whatever order they were read.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), root).string()] =
                test::readFile(entry.path());
        }
    }
    return files;
}

struct StopAtStep {
    int stopAt;
    int steps = 0;
    void operator()() {
        // steps counts every call, the throwing one included, so stopAt 0 stops before the first
        // step.
        if (steps++ >= stopAt) {
            throw std::runtime_error("killed");
        }
    }
};

// A kill can come between any two changes on disk; whichever it was, the next start leaves
// the folder exactly as an uninterrupted migration does.
TEST(DataMigrationStopped, TheNextStartCompletesAMigrationStoppedAtAnyStep) {
    auto oldLayout = [](const test::TempFolder& root) {
        const std::string p = root.path().string() + "/";
        root.write("Data/KVQ.DAT", "[Options]\r\nNumDecks=1\r\n");
        root.write("KVQ.DAT", "[Options]\r\nHouseRules=" + p + "Vegas.HRL\r\nMusicFile=" + p +
                                  "Echoes.mid\r\nPlaySet=" + p + "Night.SET\r\n");
        root.write("Night.SET", "[Play Set]\r\nStrategy=" + p + "Basic.KVS\r\n");
        root.write("Vegas.HRL", "[House Rules]\r\nNumDecks=6\r\n");
        root.write("chips.wav", "sound");
    };
    test::FaultRecorder faults;
    test::TempFolder reference;
    oldLayout(reference);
    // A stop no run reaches lets the reference migration finish while counting its steps.
    StopAtStep counter{1 << 30};
    moveDataFiles(ProgramFolder(reference.path()), std::ref(counter));
    const auto expected = snapshot(reference.path());
    ASSERT_TRUE(faults.reports().empty());
    // Makes sure the loop below tries more than ten stops.
    ASSERT_GT(counter.steps, 10);

    for (int stopAt = 0; stopAt < counter.steps; ++stopAt) {
        test::TempFolder root;
        oldLayout(root);
        StopAtStep stop{stopAt};
        moveDataFiles(ProgramFolder(root.path()), std::ref(stop));
        // A plain run follows the stopped one; only the final tree is compared, and faults the
        // stopped run reports are left unchecked.
        moveDataFiles(ProgramFolder(root.path()));
        EXPECT_EQ(snapshot(root.path()), expected) << "stopped before step " << stopAt;
    }
}

} // namespace
} // namespace brelvan::settings
