/*
 * Tests the play set: a settings file that names a strategy, a counting system, house rules and
 * game options files. The set is written as \DATA paths and read back into full paths through
 * ProgramFolder. The fixture seeds four real files in a temporary Data folder and points the store
 * at Data/Vegas.SET, so each write lands on disk and can be compared byte for byte. Other tests
 * cover how missing files are found and reported, how an applied set changes Settings and is
 * recorded in the main settings file, and that each shipped set survives a read and rewrite
 * unchanged.
 */
#include "core/settings/play_set.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::settings {
namespace {

class PlaySetTest : public ::testing::Test {
protected:
    PlaySetTest()
        : folder(root.path()) {
        // The files must exist because firstMissingFile and readPlaySet look at the real Data
        // folder; their contents are only section headers.
        root.write("Data/Strip.HRL", "[House Rules]\r\n");
        root.write("Data/Strip.OPT", "[Options]\r\n");
        root.write("Data/Hi-Lo.KVC", "[System]\r\n");
        root.write("Data/Six Deck.KVS", "[Hard]\r\n");
        // init only names the file; each test that writes creates it.
        store.init(folder.data() / "Vegas.SET");
    }

    // The brace order is house rules, game options, counting system, strategy, which is not the
    // order the keys are written in.
    PlaySetFiles allFour() const {
        return {folder.data() / "Strip.HRL", folder.data() / "Strip.OPT",
                folder.data() / "Hi-Lo.KVC", folder.data() / "Six Deck.KVS"};
    }

    test::TempFolder root;
    ProgramFolder folder;
    IniFile store;
};

TEST_F(PlaySetTest, WritesTheFourKeysInTheFilesOrderAndReadsThemBack) {
    ASSERT_TRUE(writePlaySet(store, allFour()));
    EXPECT_EQ(root.read("Data/Vegas.SET"), "[Play Set]\r\n"
                                           "Strategy=\\DATA\\Six Deck.KVS\r\n"
                                           "CountingSystem=\\DATA\\Hi-Lo.KVC\r\n"
                                           "HouseRules=\\DATA\\Strip.HRL\r\n"
                                           "GameOptions=\\DATA\\Strip.OPT\r\n");
    const PlaySetFiles again = readPlaySet(store, folder);
    // PlaySetParts lets the four members be compared by index without naming each one.
    for (const PlaySetPart part : PlaySetParts) {
        EXPECT_EQ(again[part], allFour()[part]);
    }
}

TEST_F(PlaySetTest, NoPlaySetNamesNoFiles) {
    // A default IniFile names no files, so every part comes back as an empty path rather than
    // failing.
    const PlaySetFiles none = readPlaySet(IniFile(), folder);
    for (const PlaySetPart part : PlaySetParts) {
        EXPECT_TRUE(none[part].empty());
    }
}

TEST_F(PlaySetTest, AMissingFileIsFoundInTheWindowsOrderAndNamedInItsWarning) {
    PlaySetFiles files = allFour();
    files.countingSystem = folder.data() / "Gone.KVC";
    files.strategy = folder.data() / "Also Gone.KVS";
    // Both the counting system and the strategy are gone, yet CountingSystem is reported, so the
    // counting system is checked before the strategy.
    const auto missing = firstMissingFile(files);
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, PlaySetPart::CountingSystem);
    // The warning names the file by its stem, Gone without .KVC, and joins its two sentences with
    // CRLF.
    EXPECT_EQ(missingFileWarning(*missing, files.countingSystem),
              "Gone no longer exists.\r\nPlease select another Counting System.");
    EXPECT_FALSE(firstMissingFile(allFour()));
}

// All the missing files of a play set are told in one warning that names the play set, and
// each missing file has a name, even one stored as a path without a base name.
TEST_F(PlaySetTest, MissingFilesAreToldTogetherEachByName) {
    PlaySetFiles files = allFour();
    files.houseRules = "/srv/rules/Strip";
    files.countingSystem = folder.data() / "Gone.KVC";
    // House rules come before the counting system, with a blank line between entries; the house
    // rules path outside the Data folder is shown whole, while Gone.KVC is shown as its stem.
    EXPECT_EQ(missingFilesWarning(store.path(), files),
              "The play set\n" + store.path().string() +
                  "\nnames files that are gone:\n\n"
                  "/srv/rules/Strip no longer exists.\r\nPlease select another set of House "
                  "Rules.\n\n"
                  "Gone no longer exists.\r\nPlease select another Counting System.");
    // With nothing missing the result is an empty string, not a header on its own.
    EXPECT_EQ(missingFilesWarning(store.path(), allFour()), "");
}

TEST_F(PlaySetTest, AppliedFilesTurnTheirModesOnAndNoneLeavesAModeAsItWas) {
    Settings rules;
    rules.selections.countingMode = true;
    PlaySetFiles files = allFour();
    // An empty counting system path is the case under test: it must not move counting mode either
    // way.
    files.countingSystem.clear();
    applyPlaySet(rules, files);
    EXPECT_TRUE(rules.selections.trainingMode);
    EXPECT_TRUE(rules.selections.countingMode) << "no counting system leaves counting mode alone";
    EXPECT_TRUE(rules.selections.countingSystemFile.empty());

    // The main settings file is Data/KVQ.DAT, as the read below shows.
    IniFile main(folder.mainSettingsFile());
    ASSERT_TRUE(recordPlaySetChoice(main, rules));
    // Here the strategy is stored under BasicStrategy rather than Strategy, and the empty counting
    // system is still written, as an empty value.
    EXPECT_EQ(root.read("Data/KVQ.DAT"), "[Options]\r\n"
                                         "TrainingMode=True\r\n"
                                         "CountingMode=True\r\n"
                                         "HouseRules=\\DATA\\Strip.HRL\r\n"
                                         "GameOptions=\\DATA\\Strip.OPT\r\n"
                                         "CountingSystem=\r\n"
                                         "BasicStrategy=\\DATA\\Six Deck.KVS\r\n");
}

class ShippedPlaySetTest : public ::testing::TestWithParam<const char*> {};

// Each shipped play set names four shipped files, and is written as the window writes it.
TEST_P(ShippedPlaySetTest, NamesFourShippedFilesInTheWindowsForm) {
    // BRELVAN_SHIPPED_DATA names the shipped Data folder; its parent serves as the program folder
    // so that \DATA paths resolve inside it.
    const ProgramFolder shipped(std::filesystem::path(BRELVAN_SHIPPED_DATA).parent_path());
    const IniFile file(shipped.data() / GetParam());
    const PlaySetFiles files = readPlaySet(file, shipped);
    for (const PlaySetPart part : PlaySetParts) {
        EXPECT_FALSE(files[part].empty());
    }
    EXPECT_FALSE(firstMissingFile(files));
    const test::TempFolder root;
    const IniFile again(root / "Again.SET");
    ASSERT_TRUE(writePlaySet(again, files));
    // Byte-for-byte equality with the shipped file holds writePlaySet to the key order, spelling
    // and line ends that the shipped sets use.
    EXPECT_EQ(root.read("Again.SET"), test::readFile(file.path()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPlaySetTest,
                         ::testing::Values("Single Deck.SET", "Double Deck.SET",
                                           "Six Deck Strip.SET", "Eight Deck Surrender.SET"));

} // namespace
} // namespace brelvan::settings
