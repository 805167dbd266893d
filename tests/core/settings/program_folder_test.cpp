/*
 * Tests ProgramFolder, which maps stored Windows-style paths such as \DATA\x onto the real folder,
 * chooses its root from the environment and seeds the user's folder from the shipped files.
 * resolveStored matches each stored component to an existing entry without regard to case and
 * keeps the written name where nothing matches; blank input or any dot segment gives an empty
 * path. prepare creates the Data and Sounds folders and copies the shipped files the user lacks.
 */
#include "core/settings/program_folder.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace brelvan::settings {
namespace {

TEST(ProgramFolderTest, StoredPathsResolveWithoutRegardToCase) {
    test::TempFolder root;
    root.write("Data/Single Deck.KVS", "x");
    const ProgramFolder folder(root.path());
    EXPECT_EQ(folder.resolveStored("\\DATA\\Single Deck.KVS"), root / "Data/Single Deck.KVS");
    // A different spelling of both the folder and the file still finds the one file on disk.
    EXPECT_EQ(folder.resolveStored("\\data\\SINGLE DECK.kvs"), root / "Data/Single Deck.KVS");
    // No such file exists, so only the folder part is matched to Data and the file name is kept as
    // written.
    EXPECT_EQ(folder.resolveStored("\\DATA\\New File.HRL"), root / "Data/New File.HRL");
    // There is no Sounds folder under this root, so the written component is kept as it stands.
    EXPECT_EQ(folder.resolveStored("\\Sounds\\Echoes.mid"), root / "Sounds/Echoes.mid");
    // Blank input resolves to the empty path, the same value that a refused path gets.
    EXPECT_EQ(folder.resolveStored(""), std::filesystem::path());
    EXPECT_EQ(folder.resolveStored("   "), std::filesystem::path());
}

TEST(ProgramFolderTest, StoredPathsNeverLeaveTheFolder) {
    const ProgramFolder folder("/tmp/p");
    // Any . or .. component gives an empty path, whether it is joined by backslashes or slashes
    // and whether or not the result would stay inside the folder.
    EXPECT_EQ(folder.resolveStored("\\DATA\\..\\..\\etc\\passwd"), std::filesystem::path());
    EXPECT_EQ(folder.resolveStored("../x"), std::filesystem::path());
    EXPECT_EQ(folder.resolveStored("\\DATA\\.\\x"), std::filesystem::path());
}

TEST(ProgramFolderTest, EnvironmentChoosesTheFolder) {
    const char* home = std::getenv("BRELVAN_HOME");
    // The earlier value is saved so the variable can be restored at the end.
    const std::string saved = home ? home : "";
    ::setenv("BRELVAN_HOME", "/tmp/brelvan-here", 1);
    // When BRELVAN_HOME is set, it is taken as the root itself.
    EXPECT_EQ(ProgramFolder::fromEnvironment().root(), "/tmp/brelvan-here");
    ::unsetenv("BRELVAN_HOME");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    // Without BRELVAN_HOME, a brelvan folder under XDG_DATA_HOME is used.
    EXPECT_EQ(ProgramFolder::fromEnvironment().root(), "/tmp/xdg/brelvan");
    if (home) {
        ::setenv("BRELVAN_HOME", saved.c_str(), 1);
    }
}

TEST(ProgramFolderTest, PrepareSeedsShippedFilesOnceWithoutOverwriting) {
    test::TempFolder shipped;
    shipped.write("Data/Single Deck.KVS", "shipped strategy");
    shipped.write("Data/Vegas.HRL", "shipped rules");
    shipped.write("Sounds/chips.wav", "chips");
    test::TempFolder user;
    // The user's file differs from the shipped Vegas.HRL only in case, so prepare treats them as
    // one file and must not copy the shipped one beside it.
    user.write("Data/vegas.hrl", "the user's own rules");
    const ProgramFolder folder(user.path());

    ASSERT_TRUE(folder.prepare(shipped.path()));
    EXPECT_EQ(test::readFile(folder.data() / "Single Deck.KVS"), "shipped strategy");
    EXPECT_EQ(test::readFile(folder.data() / "vegas.hrl"), "the user's own rules");
    EXPECT_FALSE(std::filesystem::exists(folder.data() / "Vegas.HRL"));
    EXPECT_EQ(test::readFile(folder.sounds() / "chips.wav"), "chips");

    // A shipped file the user deleted stays deleted; a newly shipped one arrives.
    std::filesystem::remove(folder.data() / "Single Deck.KVS");
    shipped.write("Data/Double Deck.KVS", "new");
    // The second prepare does not bring back the deleted Single Deck.KVS, so whether a file is
    // seeded does not rest on its presence on disk alone.
    ASSERT_TRUE(folder.prepare(shipped.path()));
    EXPECT_FALSE(std::filesystem::exists(folder.data() / "Single Deck.KVS"));
    EXPECT_EQ(test::readFile(folder.data() / "Double Deck.KVS"), "new");
}

TEST(ProgramFolderTest, PrepareCreatesTheFoldersWithoutShippedFiles) {
    test::TempFolder user;
    const ProgramFolder folder(user / "fresh");
    // The shipped folder does not exist; prepare still succeeds and creates both folders under a
    // root that did not exist either.
    ASSERT_TRUE(folder.prepare(user / "nothing-shipped"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.data()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.sounds()));
}

} // namespace
} // namespace brelvan::settings
