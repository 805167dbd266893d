// Settings files under hostile conditions: a folder or a link in a file's place, a huge file,
// writes that fail or are killed half-way.
#include "core/settings/atomic_file.h"
#include "core/settings/ini_file.h"
#include "core/settings/program_folder.h"

#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brelvan::settings {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Makes the file look untouched for an hour, as settings files mostly are at start-up.
void ageByAnHour(const fs::path& file) {
    // The access time is kept and only the modification time is moved back 3600 seconds. Both are
    // set together, with paths taken relative to the current folder.
    struct stat info {};
    ::stat(file.c_str(), &info);
    const timespec times[2] = {info.st_atim, {info.st_mtim.tv_sec - 3600, info.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// Names are sorted because directory iteration order is unspecified, so the comparisons with fixed
// lists hold.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class HostileFilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    test::StoreProblemRecorder problems;
};

// ---- a folder where a file should be ----

TEST_F(HostileFilesTest, AFolderReadsAsAMissingFileAndIsReportedOnce) {
    fs::create_directory(folder / "KVQ.DAT");
    const IniFile store(folder / "KVQ.DAT");
    // Fifty reads and two saves against the folder must still give only one report.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(store.getSetting("Options", "NumDecks", 6), "6");
    }
    EXPECT_TRUE(store.getTrueFalseSetting("Messages", "Tours", true));
    std::vector<SettingEntry> entries;
    // A folder has no sections, so it yields no entries.
    EXPECT_EQ(store.getSectionEntries("Options", entries), 0);
    EXPECT_FALSE(store.saveSetting("Options", "ColorBet", 255));
    EXPECT_FALSE(store.saveSetting("Options", "ColorBet", 255));
    // The failed saves must not remove or replace the folder.
    EXPECT_TRUE(fs::is_directory(folder / "KVQ.DAT"));

    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].file, folder / "KVQ.DAT");
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::Unreadable);
    // The reason is the system's own error text for the failed open.
    EXPECT_EQ(problems.problems()[0].reason, "Is a directory");
}

TEST_F(HostileFilesTest, APipeIsNeverWaitedFor) {
    // Reading a named pipe could block until some writer opened it. The test ends only because the
    // store never waits on it, and it is reported once as not a plain file.
    ASSERT_EQ(::mkfifo((folder / "KVQ.DAT").c_str(), 0644), 0);
    const IniFile store(folder / "KVQ.DAT");
    EXPECT_EQ(store.getSetting("Options", "NumDecks", 2), "2");
    EXPECT_FALSE(store.saveSetting("Options", "NumDecks", 1));
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].reason, "Not a plain file");
}

TEST_F(HostileFilesTest, AMissingFileIsNoProblem) {
    // A file that does not exist reads as defaults and raises no report at all.
    const IniFile store(folder / "Missing.DAT");
    EXPECT_EQ(store.getSetting("Options", "NumDecks", 6), "6");
    EXPECT_TRUE(problems.problems().empty());
}

// ---- failed saves ----

TEST_F(HostileFilesTest, ASaveThatCannotBeMadeIsReportedOncePerFileWithItsReason) {
    // One save goes to a read-only file and one to a file whose folder does not exist. Three tries
    // of each give exactly two NotSaved reports, one per file in the order they first failed, each
    // with the system's reason.
    const IniFile readOnly(folder.write("KVQ.DAT", "[Options]\r\nColorBet=1\r\n"));
    ::chmod(readOnly.path().c_str(), 0444);
    const IniFile nowhere(folder / "gone" / "Player.GAM");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(readOnly.saveSetting("Options", "ColorBet", i));
        EXPECT_FALSE(nowhere.saveTrueFalseSetting("Gambler", "Active", true));
    }
    // The failed saves left the file's old value in place.
    EXPECT_EQ(readOnly.getSetting("Options", "ColorBet"), "1");

    ASSERT_EQ(problems.problems().size(), 2u);
    EXPECT_EQ(problems.problems()[0].file, readOnly.path());
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::NotSaved);
    EXPECT_EQ(problems.problems()[0].reason, "Permission denied");
    EXPECT_EQ(problems.problems()[1].file, nowhere.path());
    EXPECT_EQ(problems.problems()[1].reason, "No such file or directory");
}

// ---- symbolic links ----

TEST_F(HostileFilesTest, ASaveThroughALinkChangesTheTargetAndKeepsTheLink) {
    // The relative link target is resolved from the link's own folder, so "../elsewhere/real.DAT"
    // reaches the real file.
    const fs::path real =
        folder.write("elsewhere/real.DAT", "[Options]\r\n; mine\r\nNumDecks=1\r\n");
    fs::create_directory(folder / "Data");
    fs::create_symlink("../elsewhere/real.DAT", folder / "Data" / "KVQ.DAT");
    const IniFile store(folder / "Data" / "KVQ.DAT");

    EXPECT_TRUE(store.saveSetting("Options", "NumDecks", 2));
    EXPECT_TRUE(fs::is_symlink(folder / "Data" / "KVQ.DAT"));
    // The save rewrites the target in place and keeps its comment line.
    EXPECT_EQ(test::readFile(real), "[Options]\r\n; mine\r\nNumDecks=2\r\n");
    EXPECT_EQ(store.getSetting("Options", "NumDecks"), "2");
    // No temporary or extra file is left beside the target.
    EXPECT_EQ(namesIn(folder / "elsewhere"), std::vector<std::string>{"real.DAT"});
}

// A link in the data folder to a file elsewhere that the program did not write: a save would
// turn the file into a settings file (every line re-ended, settings added), so it is refused
// and the file stays as it was. Reading through the link is harmless and goes on.
struct ForeignLinkTarget {
    const char* name;
    const char* contents; // nothing: the link leads nowhere
};

class ForeignLinkTargetTest : public HostileFilesTest,
                              public ::testing::WithParamInterface<ForeignLinkTarget> {};

TEST_P(ForeignLinkTargetTest, ASaveIsRefusedAndTheFileStaysAsItWas) {
    // Each target sits in a home folder beside Data and is reached through an absolute link.
    const ForeignLinkTarget& target = GetParam();
    const fs::path outside = folder / "home" / target.name;
    fs::create_directories(outside.parent_path());
    if (target.contents) {
        folder.write(("home/" + std::string(target.name)), target.contents);
    }
    fs::create_directory(folder / "Data");
    fs::create_symlink(outside, folder / "Data" / "KVQ.DAT");
    const IniFile store(folder / "Data" / "KVQ.DAT");

    EXPECT_FALSE(store.saveSetting("Options", "NumDecks", 2));
    // Whole-section saves are refused just as single-key saves are.
    EXPECT_FALSE(store.saveSections({{"Soft", {{"1", "H"}}}, {"Hard", {{"1", "S"}}}}));
    EXPECT_TRUE(fs::is_symlink(folder / "Data" / "KVQ.DAT"));
    if (target.contents) {
        EXPECT_EQ(test::readFile(outside), target.contents);
    } else {
        EXPECT_FALSE(fs::exists(outside));
    }
    // Nothing is added beside the target or inside Data, so the refused saves leave no temporary
    // file behind.
    EXPECT_EQ(namesIn(outside.parent_path()).size(), target.contents ? 1u : 0u);
    EXPECT_EQ(namesIn(folder / "Data"), std::vector<std::string>{"KVQ.DAT"});

    // Two refused saves still give a single NotSaved report, naming the link's own path.
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].file, store.path());
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::NotSaved);
    EXPECT_EQ(problems.problems()[0].reason, "Links to a file outside the data folder");
}

// The targets range over ordinary text files, files shaped like settings with LF or CRLF endings,
// an empty file and a link that leads nowhere. Every one is refused.
INSTANTIATE_TEST_SUITE_P(
    NotWrittenByTheProgram, ForeignLinkTargetTest,
    ::testing::Values(
        ForeignLinkTarget{"bashrc",
                          "# ~/.bashrc\nexport PATH=\"$HOME/bin:$PATH\"\nalias ll='ls -l'\n"},
        ForeignLinkTarget{"profile", "PATH=\"$HOME/bin:$PATH\"\r\n"},
        ForeignLinkTarget{"passwd", "root:x:0:0:root:/root:/bin/bash\n"},
        ForeignLinkTarget{"gitconfig", "[user]\n\tname = Someone\n\temail = someone@example.org\n"},
        ForeignLinkTarget{"desktop", "[Desktop Entry]\r\nName=Tool\r\nExec=tool %f\r\n# mine\r\n"},
        ForeignLinkTarget{"settingsOfAnEditor", "[Options]\nNumDecks=1\n"},
        ForeignLinkTarget{"empty", ""}, ForeignLinkTarget{"missing", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileFilesTest, ALinkToAnyFileInsideTheDataFolderIsWrittenThrough) {
    // The target inside Data has LF endings; writing through the link rewrites it with CRLF
    // endings and no report.
    const fs::path kept = folder.write("Data/Kept/settings.txt", "[Options]\nNumDecks=1\n");
    fs::create_symlink("Kept/settings.txt", folder / "Data" / "KVQ.DAT");
    EXPECT_TRUE(IniFile(folder / "Data" / "KVQ.DAT").saveSetting("Options", "NumDecks", 2));
    EXPECT_EQ(test::readFile(kept), "[Options]\r\nNumDecks=2\r\n");
    EXPECT_TRUE(problems.problems().empty());
}

TEST_F(HostileFilesTest, AChainOfLinksIsFollowedToItsEnd) {
    const fs::path real = folder.write("real.DAT", "[A]\r\nk=1\r\n");
    // The chain mixes one absolute link and one relative link. The save lands on real.DAT and both
    // links remain links.
    fs::create_symlink(real, folder / "one");
    fs::create_symlink("one", folder / "two");
    EXPECT_TRUE(IniFile(folder / "two").saveSetting("A", "k", 3));
    EXPECT_TRUE(fs::is_symlink(folder / "two"));
    EXPECT_TRUE(fs::is_symlink(folder / "one"));
    EXPECT_EQ(test::readFile(real), "[A]\r\nk=3\r\n");
}

TEST_F(HostileFilesTest, ALinkLoopIsReportedAndNothingIsWritten) {
    // The two links point at each other, so resolving never ends. The save fails with one report
    // and no file is created in the links' place.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    EXPECT_FALSE(IniFile(folder / "a").saveSetting("A", "k", 1));
    EXPECT_TRUE(fs::is_symlink(folder / "a"));
    ASSERT_EQ(problems.problems().size(), 1u);
}

// ---- reading a file many times ----

TEST_F(HostileFilesTest, ALargeFileReadManyTimesGivesItsValuesAndAChangeIsReadAfresh) {
    // The loop adds filler sections of about 120 bytes each until the text reaches four million
    // bytes. The wanted keys sit at the very start and the very end of the file.
    std::string contents = "[Options]\r\nNumDecks=6\r\n";
    for (int i = 0; contents.size() < 4'000'000; ++i) {
        contents += "[Filler " + std::to_string(i) + "]\r\nkey=" + std::string(100, 'x') + "\r\n";
    }
    contents += "[Last]\r\nDealSpeed=Slow\r\n";
    const IniFile store(folder.write("KVQ.DAT", contents));
    // Backdating the file lets the store reuse its parse across the sixty reads below.
    ageByAnHour(store.path());
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(store.getSetting("Options", "NumDecks"), "6");
        ASSERT_EQ(store.getSetting("Last", "DealSpeed"), "Slow");
    }

    // Another instance's write replaces the file; an editor changes it in place.
    const IniFile other(store.path());
    // The save goes through a second store on the same path; the first store must see the new
    // value on its next read.
    ASSERT_TRUE(other.saveSetting("Last", "DealSpeed", "Fast"));
    EXPECT_EQ(store.getSetting("Last", "DealSpeed"), "Fast");
    folder.write("KVQ.DAT", "[Options]\r\nNumDecks=2\r\n");
    EXPECT_EQ(store.getSetting("Options", "NumDecks"), "2");
    // After the direct rewrite the [Last] section is gone, so its key reads as empty.
    EXPECT_EQ(store.getSetting("Last", "DealSpeed"), "");
}

// A file far larger than any the program writes is not read: it is reported once, reads as a
// missing file and is never replaced, so that nothing it holds is lost.
TEST_F(HostileFilesTest, AFileFarTooLargeIsReportedAndLeftAsItIs) {
    const fs::path file = folder.write("KVQ.DAT", "[Options]\r\nNumDecks=2\r\n");
    // One byte over the limit is enough to refuse the file.
    fs::resize_file(file, IniFile::MaxFileBytes + 1); // the rest reads as zeros
    const IniFile store(file);

    EXPECT_EQ(store.getSetting("Options", "NumDecks", 6), "6");
    EXPECT_FALSE(store.saveSetting("Options", "NumDecks", 4));
    EXPECT_FALSE(store.saveSections({{"Options", {{"NumDecks", 4}}}}));
    // deleteSection returns true here. The size and first-line checks below show the file was left
    // exactly as it was.
    EXPECT_TRUE(store.deleteSection("Options"));
    EXPECT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(IniFile::MaxFileBytes + 1));
    std::ifstream start(file, std::ios::binary);
    std::string firstLine;
    std::getline(start, firstLine);
    EXPECT_EQ(firstLine, "[Options]\r");

    // All the reads and refused writes together give a single Unreadable report.
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_EQ(problems.problems()[0].kind, StoreProblem::Kind::Unreadable);
    EXPECT_EQ(problems.problems()[0].reason, "File too large");
}

TEST_F(HostileFilesTest, AnEditInPlaceIsSeenByItsModificationTime) {
    const fs::path file = folder.write("x.ini", "[A]\r\nk=1\r\n");
    ageByAnHour(file);
    const IniFile store(file);
    ASSERT_EQ(store.getSetting("A", "k"), "1");
    // The stamp taken before the edit is restored afterwards. The new text is the same size, so
    // nothing but the stamp could show the change.
    struct stat before {};
    ::stat(file.c_str(), &before);

    // Same file, same size: only the modification time tells the new text from the old.
    folder.write("x.ini", "[A]\r\nk=2\r\n");
    // With the old stamp back, the store keeps serving its earlier parse.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    EXPECT_EQ(store.getSetting("A", "k"), "1") << "an unchanged stamp is served from the parse";

    // Moving the stamp one second forward makes the store parse the file again.
    const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), later, 0);
    EXPECT_EQ(store.getSetting("A", "k"), "2");
}

// ---- byte-order mark ----

// Two versions written within one tick of the file clock may share size and time, and a
// replaced file's number may be reused: nothing that changed just now is served from a parse.
TEST_F(HostileFilesTest, QuickSuccessiveChangesOfTheSameSizeAreAllSeen) {
    // Each round makes two same-size changes in quick succession: a save through another store,
    // then a direct rewrite with the previous value. Nine rounds give eighteen changes, and the
    // reading store must see every one.
    const IniFile store(folder.write("x.ini", "[A]\r\nk=0\r\n"));
    const IniFile other(store.path());
    for (int value = 1; value <= 9; ++value) {
        ASSERT_TRUE(other.saveSetting("A", "k", value));
        ASSERT_EQ(store.getSetting("A", "k"), std::to_string(value));
        folder.write("x.ini", "[A]\r\nk=" + std::to_string(value - 1) + "\r\n");
        ASSERT_EQ(store.getSetting("A", "k"), std::to_string(value - 1));
    }
}

TEST_F(HostileFilesTest, AByteOrderMarkIsSkippedAndKept) {
    // The key is found after the leading mark. Section lookup ignores case, so "options" finds
    // "[Options]". A save writes the mark back at the start.
    const IniFile store(folder.write("x.ini", "\xEF\xBB\xBF[Options]\r\nNumDecks=4\r\n"));
    EXPECT_EQ(store.getSetting("Options", "NumDecks"), "4");
    EXPECT_TRUE(store.sectExist("options"));
    ASSERT_TRUE(store.saveSetting("Options", "NumDecks", 8));
    EXPECT_EQ(folder.read("x.ini"), "\xEF\xBB\xBF[Options]\r\nNumDecks=8\r\n");
}

// ---- temporary files of writes cut short ----

TEST(TemporaryFileNames, OnlyTheWritersOwnFormIsRecognised) {
    // The recognised form is a dot, the writer's prefix and exactly six letters or digits. A name
    // without the dot, with five or seven characters, with a dash among them, or in another hidden
    // form is not recognised.
    EXPECT_TRUE(isTemporaryFileName(".brelvan-unsaved-a1B2c3"));
    EXPECT_TRUE(isTemporaryFileName(".brelvan-unsaved-XXXXXX"));
    EXPECT_FALSE(isTemporaryFileName("brelvan-unsaved-a1B2c3")) << "not hidden";
    EXPECT_FALSE(isTemporaryFileName(".brelvan-unsaved-a1B2c")) << "five characters";
    EXPECT_FALSE(isTemporaryFileName(".brelvan-unsaved-a1B2c3d"));
    EXPECT_FALSE(isTemporaryFileName(".brelvan-unsaved-a1-2c3"));
    EXPECT_FALSE(isTemporaryFileName(".KVQ.DAT.a1B2c3")) << "the earlier naming";
    EXPECT_FALSE(isTemporaryFileName(".notes.backup"));
    EXPECT_FALSE(isTemporaryFileName(".brelvan.lock"));
    EXPECT_FALSE(isTemporaryFileName(".seeded"));
}

TEST_F(HostileFilesTest, StaleTemporaryFilesAreRemovedAndNothingElse) {
    // Regular files in the writer's form are removed, whether in Data or in the program folder
    // itself, and even when empty. A folder and a link with that form stay, and so do other hidden
    // files and the lock.
    const ProgramFolder program(folder.path());
    folder.write("Data/KVQ.DAT", "[Options]\r\n");
    folder.write("Data/.brelvan-unsaved-Ab12Cd", "[Opt");
    folder.write("Data/.brelvan-unsaved-zzzzzz", "");
    folder.write(".brelvan-unsaved-123456", "Data/");
    folder.write(".brelvan.lock", "");
    folder.write("Data/.hidden-notes", "mine");
    fs::create_directory(folder / "Data" / ".brelvan-unsaved-abcdef");
    fs::create_symlink(folder / "Data" / "KVQ.DAT", folder / "Data" / ".brelvan-unsaved-ghijkl");

    program.removeStaleTemporaryFiles();

    EXPECT_EQ(namesIn(folder / "Data"),
              (std::vector<std::string>{".brelvan-unsaved-abcdef", ".brelvan-unsaved-ghijkl",
                                        ".hidden-notes", "KVQ.DAT"}));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{".brelvan.lock", "Data"}));
}

// Hidden files of users that merely look like temporary files stay, beside the files they
// name too; of the earlier naming only what is unmistakably the writer's goes.
TEST_F(HostileFilesTest, HiddenFilesOfUsersStayAndOnlyUnmistakableLeftoversGo) {
    const ProgramFolder program(folder.path());
    for (const char* name : {"notes", "strategy", "KVQ.DAT", "Vegas.HRL", "Mine.KVS"}) {
        folder.write("Data/" + std::string(name), "[A]\r\n");
    }
    folder.write(".seeded", "Data/KVQ.DAT\n");
    // Kept names include: suffixes that are not six characters; suffixes such as old123, OLD123 or
    // zzzzzz; a copy of a file that does not exist; and a copy of notes.
    const std::vector<std::string> kept = {
        ".notes.backup",    ".strategy.old123", ".KVQ.DAT.backup",
        ".KVQ.DAT.old123",  ".KVQ.DAT.Backup",  ".KVQ.DAT.OLD123",
        ".Gone.KVS.a1B2c3", ".notes.a1B2c3",    ".Vegas.HRL.zzzzzz",
    };
    for (const std::string& name : kept) {
        folder.write("Data/" + name, "mine");
    }
    // These three leftovers sit beside existing data files and have suffixes that mix upper case,
    // lower case and digits. They are removed along with the one beside .seeded in the program
    // folder.
    folder.write("Data/.KVQ.DAT.Ab12Cd", "[Opt");
    folder.write("Data/.Mine.KVS.9xYz0q", "[Soft]\r\n1=H");
    folder.write("Data/.Vegas.HRL.k3Jm2P", "");
    folder.write("..seeded.a1B2c3", "Data/");

    program.removeStaleTemporaryFiles();

    std::vector<std::string> expected = kept;
    for (const char* name : {"notes", "strategy", "KVQ.DAT", "Vegas.HRL", "Mine.KVS"}) {
        expected.push_back(name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder / "Data"), expected);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{".seeded", "Data"}));
}

// A writer killed at random points leaves the old file or the new one, never a mix, and the
// next start's clean-up leaves no temporary file behind.
TEST_F(HostileFilesTest, AWriterKilledAtRandomLeavesTheOldOrTheNewFile) {
    const ProgramFolder program(folder.path());
    // Long padding makes each write take long enough for a kill to land in the middle of one.
    const std::string oldText = "[Options]\r\nColorBet=1\r\n" + std::string(20000, ';') + "\r\n";
    const std::string newText = "[Options]\r\nColorBet=2\r\n" + std::string(20000, ';') + "\r\n";
    const fs::path file = folder.write("Data/KVQ.DAT", oldText);
    // A fixed seed makes the kill times repeat from run to run.
    std::mt19937 random(20261213);
    int leftBehind = 0;
    for (int kill = 0; kill < 300; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child saves forever and ends only by the signal. `value = 3 - value` alternates 2
        // and 1, so every complete save leaves exactly newText or oldText.
        if (child == 0) {
            const IniFile store(file);
            for (int value = 2;; value = 3 - value) {
                store.saveSetting("Options", "ColorBet", value);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 1500)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        const std::string now = test::readFile(file);
        ASSERT_TRUE(now == oldText || now == newText) << "kill " << kill << " left a mixed file";
        // Any entry besides KVQ.DAT is a temporary file the killed write left behind; the count is
        // only recorded.
        leftBehind += static_cast<int>(namesIn(folder / "Data").size()) - 1;
        program.removeStaleTemporaryFiles();
        // The clean-up must leave KVQ.DAT alone in Data before the next round starts.
        ASSERT_EQ(namesIn(folder / "Data"), std::vector<std::string>{"KVQ.DAT"});
    }
    // Not a requirement, but the test only shows something when kills hit writes.
    RecordProperty("TemporaryFilesLeftBehind", leftBehind);
}

} // namespace
} // namespace brelvan::settings
