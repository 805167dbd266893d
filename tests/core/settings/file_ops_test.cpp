/*
 * Tests the file helpers of the settings code: base names cut from paths, existence checks,
 * case-blind wildcard matching, folder listing by pattern, and the check that a name can serve as
 * a file name. The existence and listing tests build real files in a temporary folder, which is
 * removed along with its contents at the end of each test.
 */
#include "core/settings/file_ops.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::settings {
namespace {

// One row of the base-name table: the path passed in and the name expected back.
struct BaseNameCase {
    const char* path;
    const char* expected;
};

class FileBaseNameTest : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(FileBaseNameTest, Names) {
    EXPECT_EQ(fileBaseName(GetParam().path), GetParam().expected);
}

// The cases show several things. Both kinds of separator are accepted. The name is cut at its
// first dot, so "a.b.c" gives "a". Trailing blanks after the extension are ignored. A last part
// with no dot gives an empty name, even when an earlier folder holds one.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileBaseNameTest,
    ::testing::Values(
        BaseNameCase{"/home/u/.local/share/brelvan/Data/Single Deck.KVS", "Single Deck"},
        BaseNameCase{"\\DATA\\Casino.OPT", "Casino"}, BaseNameCase{"/p/Data/NoExtension", ""},
        BaseNameCase{"", ""}, BaseNameCase{"/p/Data/a.b.c", "a"},
        BaseNameCase{"/p/Data/Vegas.HRL   ", "Vegas"}, BaseNameCase{"/p/Data/x.y/noDot", ""}));

TEST(FileOpsTest, FileExistsOnlyForVisiblePlainFiles) {
    test::TempFolder folder;
    const auto file = folder.write("Data/Real.KVS", "x");
    folder.write("Data/.hidden.KVS", "x");
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(folder / "Data"));
    EXPECT_FALSE(fileExists(folder / "Data/.hidden.KVS"));
    EXPECT_FALSE(fileExists(folder / "Data/Missing.KVS"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(fileExists("   "));
}

TEST(FileOpsTest, PatternsMatchWithoutRegardToCase) {
    EXPECT_TRUE(matchesPattern("KVQ.DAT", "*.DAT"));
    EXPECT_TRUE(matchesPattern("old.dat", "*.DAT"));
    EXPECT_TRUE(matchesPattern("Echoes.mid", "*.Mid"));
    EXPECT_FALSE(matchesPattern("KVQ.DAT.bak", "*.DAT"));
    EXPECT_TRUE(matchesPattern("a.wav", "?.WAV"));
    EXPECT_FALSE(matchesPattern("ab.wav", "?.WAV"));
}

TEST(FileOpsTest, ListFilesSkipsFoldersAndHiddenFiles) {
    test::TempFolder folder;
    folder.write("b.KVS", "");
    folder.write("A.kvs", "");
    folder.write(".hidden.KVS", "");
    folder.write("c.txt", "");
    std::filesystem::create_directory(folder / "dir.KVS");
    // Only plain, visible files that match come back, in the order shown. The pattern matches
    // without regard to case, so "A.kvs" is listed. A missing folder gives an empty list rather
    // than an error.
    EXPECT_EQ(listFiles(folder.path(), "*.KVS"), (std::vector<std::string>{"A.kvs", "b.KVS"}));
    EXPECT_TRUE(listFiles(folder / "missing", "*").empty());
}

TEST(FileOpsTest, SafeFileNames) {
    EXPECT_TRUE(isSafeFileName("Ann Lee"));
    // The refused names are the empty name, the dot names, both path separators, a colon, wildcard
    // and quote characters, angle brackets, a pipe and a tab.
    for (const char* name :
         {"", ".", "..", "a/b", "a\\b", "a:b", "a*", "a?", "a\"", "<a>", "a|b", "tab\there"}) {
        EXPECT_FALSE(isSafeFileName(name)) << name;
    }
}

} // namespace
} // namespace brelvan::settings
