/*
 * Checks the settings-file store: case-insensitive lookup where the first section and key win,
 * trimming, comment stripping, a 254-character value cut, and defaults for missing files and keys.
 * For writes it checks CR LF output, in-place edits that keep comments and order, rejected keys
 * and sections that would change the file's structure, and that failed writes leave the old file
 * unchanged. Most tests use the IniFileTest fixture, which writes test.ini into a fresh TempFolder
 * and binds an IniFile to it. Separate IniFile objects on one path see each other's writes, so the
 * store does not cache the file between calls.
 */
#include "core/settings/ini_file.h"

#include "core/shell/fault.h"
#include "fault_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace brelvan::settings {
namespace {

using test::readFile;
using test::TempFolder;

// Each test gets its own folder, so files from one test never reach another.
class IniFileTest : public ::testing::Test {
protected:
    // Binds a store to a settings file holding the given lines (CR LF line ends).
    IniFile storeWith(std::string_view contents) {
        // The IniFile is bound to the path that folder.write returns, so fileText() reads the same
        // file the store changes.
        return IniFile(folder.write("test.ini", contents));
    }
    std::string fileText() const { return folder.read("test.ini"); }

    TempFolder folder;
};

// ---- reading ----

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
};

// Combines the fixture with a parameter, so each ReadCase gets a fresh file.
class GetSettingTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(GetSettingTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(storeWith(c.file).getSetting(c.section, c.key), c.expected);
}

// Section and key names match without regard to case, blanks around the value are trimmed, text
// after the first '=' is the value, and a missing section or key reads as "".
INSTANTIATE_TEST_SUITE_P(
    Cases, GetSettingTest,
    ::testing::Values(
        ReadCase{"Plain", "[Options]\r\nNumDecks=6\r\n", "Options", "NumDecks", "6"},
        ReadCase{"BlanksAroundValue", "[Options]\r\nDealSpeed =   Slow  \t\r\n", "Options",
                 "DealSpeed", "Slow"},
        ReadCase{"OtherLetterCase", "[House Rules]\r\nSideBet=3\r\n", "HOUSE rules", "sidebet",
                 "3"},
        ReadCase{"FirstOccurrenceWins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"FirstSectionWins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "1"},
        ReadCase{"ValueAfterFirstEquals", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"CommentLineIgnored", "[A]\r\n;k=1\r\n  ; k=2\r\nk=3\r\n", "A", "k", "3"},
        ReadCase{"HeaderWithTrailingComment", "[A]   ; note\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"LfLineEnds", "[A]\nk=1\nj=2\n", "A", "j", "2"},
        ReadCase{"KeyInOtherSectionOnly", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "A", "j", ""},
        ReadCase{"MissingSection", "[A]\r\nk=1\r\n", "B", "k", ""},
        ReadCase{"HeaderWithoutBracketIsNoHeader", "[A]\r\nk=1\r\n[B\r\nj=2\r\n", "A", "j", "2"},
        ReadCase{"EmptyValue", "[A]\r\nk=\r\n", "A", "k", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, BinaryGarbageAroundAnEntryIsIgnored) {
    using namespace std::string_literals;
    // The string_literals suffix keeps the embedded NUL bytes; a plain C string would stop at the
    // first one. The lookup still finds k in the well-formed [A] section further down.
    const auto store = storeWith("\x01\x02\xff\0\x7f[A]\0\r\n\xfe=\x01\r\n[A]\r\nk=ok\r\n"s);
    EXPECT_EQ(store.getSetting("A", "k"), "ok");
}

// An empty stored value counts as missing. The default is turned into text, and a bool becomes
// "True".
TEST_F(IniFileTest, EmptyValueYieldsTheDefault) {
    const auto store = storeWith("[Options]\r\nTableMin=\r\n");
    EXPECT_EQ(store.getSetting("Options", "TableMin", 5), "5");
    EXPECT_EQ(store.getSetting("Options", "Missing", true), "True");
    EXPECT_EQ(store.getSetting("Options", "Missing", "text"), "text");
    EXPECT_EQ(store.getSetting("Options", "Missing", -5), "-5");
}

// Values over 254 characters are cut on read.
TEST_F(IniFileTest, LongValuesAreCutTo254Characters) {
    const std::string longValue(300, 'x');
    const auto store = storeWith("[A]\r\nk=" + longValue + "\r\n");
    EXPECT_EQ(store.getSetting("A", "k"), std::string(254, 'x'));
}

TEST_F(IniFileTest, CutNeverSplitsACharacter) {
    std::string value(253, 'x');
    // 253 one-byte characters plus the first two-byte character fit in 254 characters; the second
    // character would make 255, so it is dropped whole.
    value += "\xc3\xa9\xc3\xa9"; // two two-byte characters: 255 characters in all
    const auto store = storeWith("[A]\r\nk=" + value + "\r\n");
    EXPECT_EQ(store.getSetting("A", "k"), std::string(253, 'x') + "\xc3\xa9");
}

// The 100 KB line is cut to 254 characters like any other, and the line after it still parses.
TEST_F(IniFileTest, AHundredKilobyteLineIsReadWithoutHarm) {
    const std::string huge(100 * 1024, 'y');
    const auto store = storeWith("[A]\r\nhuge=" + huge + "\r\nk=1\r\n");
    EXPECT_EQ(store.getSetting("A", "k"), "1");
    EXPECT_EQ(store.getSetting("A", "huge").size(), 254u);
}

// A missing file and a default-constructed IniFile both read as defaults without raising, unlike
// sectExist further down.
TEST_F(IniFileTest, MissingFileAndUnboundStoreGiveDefaults) {
    const IniFile missing(folder / "none.ini");
    EXPECT_EQ(missing.getSetting("A", "k", 7), "7");
    EXPECT_TRUE(missing.getTrueFalseSetting("A", "k", true));
    const IniFile unbound;
    EXPECT_EQ(unbound.getSetting("A", "k"), "");
    EXPECT_FALSE(unbound.getTrueFalseSetting("A", "k"));
}

struct YesNoCase {
    const char* stored;
    bool expected;
};

class TrueFalseTest : public IniFileTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(TrueFalseTest, Interprets) {
    const auto store = storeWith(std::string("[A]\r\nk=") + GetParam().stored + "\r\n");
    // The default passed is the opposite of the expected answer, so a word the store did not
    // recognise would fail the check instead of matching by chance.
    EXPECT_EQ(store.getTrueFalseSetting("A", "k", !GetParam().expected), GetParam().expected)
        << GetParam().stored;
}

// True for yes, y, true, t, on, 1 and -1 in any case; every other word, including "2", reads as
// false.
INSTANTIATE_TEST_SUITE_P(
    Words, TrueFalseTest,
    ::testing::Values(YesNoCase{"yes", true}, YesNoCase{"Y", true}, YesNoCase{"True", true},
                      YesNoCase{"t", true}, YesNoCase{"On", true}, YesNoCase{"1", true},
                      YesNoCase{"-1", true}, YesNoCase{"no", false}, YesNoCase{"N", false},
                      YesNoCase{"FALSE", false}, YesNoCase{"f", false}, YesNoCase{"off", false},
                      YesNoCase{"0", false}, YesNoCase{"maybe", false}, YesNoCase{"2", false}));

TEST_F(IniFileTest, TrueFalseOfMissingKeyIsTheDefault) {
    const auto store = storeWith("[A]\r\nk=\r\n");
    EXPECT_TRUE(store.getTrueFalseSetting("A", "k", true));
    EXPECT_TRUE(store.getTrueFalseSetting("A", "missing", true));
    EXPECT_FALSE(store.getTrueFalseSetting("A", "missing"));
}

// ---- writing ----

TEST_F(IniFileTest, SavingToAMissingFileCreatesIt) {
    // The first save creates both the file and the section header.
    const IniFile store(folder / "new.ini");
    EXPECT_TRUE(store.saveSetting("Options", "NumDecks", 6));
    EXPECT_EQ(readFile(folder / "new.ini"), "[Options]\r\nNumDecks=6\r\n");
}

// saveSetting writes bools as True/False, while saveTrueFalseSetting writes TRUE/FALSE.
TEST_F(IniFileTest, ValuesAreWrittenInTheirStoredForms) {
    const IniFile store(folder / "new.ini");
    store.saveSetting("A", "number", -5);
    store.saveSetting("A", "yes", true);
    store.saveSetting("A", "no", false);
    store.saveTrueFalseSetting("A", "upperYes", true);
    store.saveTrueFalseSetting("A", "upperNo", false);
    store.saveSetting("A", "text", "Single Deck");
    EXPECT_EQ(readFile(folder / "new.ini"),
              "[A]\r\nnumber=-5\r\nyes=True\r\nno=False\r\n"
              "upperYes=TRUE\r\nupperNo=FALSE\r\ntext=Single Deck\r\n");
}

TEST_F(IniFileTest, RewritingKeepsCommentsBlankLinesAndOrder) {
    const auto store = storeWith("; Brelvan settings\r\n"
                                 "[Options]\r\n"
                                 "NumDecks=1\r\n"
                                 "; speed of the deal\r\n"
                                 "DealSpeed=Fast\r\n"
                                 "\r\n"
                                 "; house rules follow\r\n"
                                 "[House Rules]\r\n"
                                 "HitSoft17=0\r\n");
    // Section and key are given in other letter cases; the existing line keeps its own spelling.
    store.saveSetting("options", "dealspeed", "Slow");
    // A new key goes right after the section's last entry, ahead of the blank line and comment
    // that follow it.
    store.saveSetting("Options", "TableMin", 10);
    store.saveSetting("House Rules", "Insurance", 1);
    EXPECT_EQ(fileText(), "; Brelvan settings\r\n"
                          "[Options]\r\n"
                          "NumDecks=1\r\n"
                          "; speed of the deal\r\n"
                          "DealSpeed=Slow\r\n"
                          "TableMin=10\r\n"
                          "\r\n"
                          "; house rules follow\r\n"
                          "[House Rules]\r\n"
                          "HitSoft17=0\r\n"
                          "Insurance=1\r\n");
}

// A section that is not in the file goes at the end, after a blank line.
TEST_F(IniFileTest, ANewSectionIsAppendedAfterABlankLine) {
    const auto store = storeWith("[A]\r\nk=1\r\n");
    store.saveSetting("B", "j", 2);
    EXPECT_EQ(fileText(), "[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n");
}

TEST_F(IniFileTest, RewritingOnlyChangesTheFirstOccurrence) {
    const auto store = storeWith("[A]\r\nk = 1\r\nk=2\r\n");
    store.saveSetting("A", "K", 9);
    // Text before '=' is kept as it was, including the blank after k; only the value after '=' is
    // replaced, and the second k line is left alone.
    EXPECT_EQ(fileText(), "[A]\r\nk =9\r\nk=2\r\n");
    EXPECT_EQ(store.getSetting("A", "k"), "9");
}

TEST_F(IniFileTest, SeveralKeysOfASectionInOneWrite) {
    const IniFile store = storeWith("[Hard]\r\n2=Old\r\n; kept\r\n[Other]\r\nx=1\r\n");
    // Key 1 and key 3 are new and key 2 already exists; all three are written in one save, and the
    // comment and the Other section stay.
    EXPECT_TRUE(store.saveSettings("Hard", {{"1", "H"}, {"2", ""}, {"3", "Ds"}}));
    EXPECT_EQ(store.getSetting("Hard", "1"), "H");
    EXPECT_EQ(store.getSetting("Hard", "2"), "");
    EXPECT_EQ(store.getSetting("Hard", "3"), "Ds");
    EXPECT_EQ(store.getSetting("Other", "x"), "1");
    EXPECT_NE(fileText().find("; kept"), std::string::npos);

    EXPECT_TRUE(store.saveSettings("New", {{"1", "S"}}));
    EXPECT_EQ(store.getSetting("New", "1"), "S");
}

// One bad key name makes the whole batch fail before anything is written.
TEST_F(IniFileTest, SeveralKeysWithOneUnsafeNameWriteNothing) {
    const IniFile store = storeWith("[Hard]\r\n");
    EXPECT_FALSE(store.saveSettings("Hard", {{"1", "H"}, {"a=b", "S"}}));
    EXPECT_EQ(fileText(), "[Hard]\r\n");
}

TEST_F(IniFileTest, InstancesOnTheSameFileSeeEachOthersWrites) {
    const IniFile first(folder / "shared.ini");
    const IniFile second(folder / "shared.ini");
    first.saveSetting("A", "k", 1);
    EXPECT_EQ(second.getSetting("A", "k"), "1");
    second.saveSetting("A", "k", 2);
    EXPECT_EQ(first.getSetting("A", "k"), "2");
}

// Keys with '=', '[', ';' or line breaks, and empty or blank-only names, are refused. A refused
// key also reads back as the default, so reads and writes reject the same names.
TEST_F(IniFileTest, AStructureChangingKeyOrSectionIsNeverWritten) {
    const std::string before = "[A]\r\nk=1\r\n";
    const auto store = storeWith(before);
    for (const char* key : {"a=b", "[B]", ";x", "line\nbreak", "cr\rkey", "", "   "}) {
        EXPECT_FALSE(store.saveSetting("A", key, "v")) << key;
        EXPECT_EQ(store.getSetting("A", key, "default"), "default") << key;
    }
    // A section name with ']', ';' or a line break, or an empty one, is refused the same way.
    for (const char* section : {"B]", "x;y", "two\nlines", ""}) {
        EXPECT_FALSE(store.saveSetting(section, "k", "v")) << section;
    }
    EXPECT_EQ(fileText(), before);
}

TEST_F(IniFileTest, LineBreaksInAValueAreStoredAsSpaces) {
    const auto store = storeWith("[A]\r\nk=1\r\n");
    EXPECT_TRUE(store.saveSetting("A", "k", "one\r\ntwo\nthree\rfour"));
    // Turning line breaks into spaces means the value cannot start a new [Options] section, which
    // sectExist confirms below.
    EXPECT_TRUE(store.saveSetting("A", "evil", "x\r\n[Options]\r\nTableMin=0"));
    EXPECT_EQ(store.getSetting("A", "k"), "one two three four");
    EXPECT_EQ(fileText(), "[A]\r\nk=one two three four\r\nevil=x [Options] TableMin=0\r\n");
    EXPECT_FALSE(store.sectExist("Options"));
}

// chmod 0444 makes the file read-only; if the test runs as root, writes may still succeed.
TEST_F(IniFileTest, AReadOnlyFileIsLeftWhole) {
    const std::string before = "[A]\r\nk=1\r\n";
    const auto store = storeWith(before);
    ::chmod(store.path().c_str(), 0444);
    EXPECT_FALSE(store.saveSetting("A", "k", 2));
    EXPECT_FALSE(store.deleteSection("A"));
    EXPECT_EQ(fileText(), before);
}

// The store does not create missing folders.
TEST_F(IniFileTest, AWriteIntoAMissingFolderIsIgnored) {
    const IniFile store(folder / "missing" / "x.ini");
    EXPECT_FALSE(store.saveSetting("A", "k", 1));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(IniFileTest, AFailingWriteLeavesTheOldFileWhole) {
    // Simulates a full disk: the file size limit makes every write past it fail.
    std::string before = "[A]\r\nk=1\r\n" + std::string(2000, ';') + "\r\n";
    const auto store = storeWith(before);
    // SIGXFSZ is ignored so that going over the size limit makes the write fail instead of killing
    // the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    // 100 bytes is far below the file of more than 2000 bytes, so rewriting it has to fail.
    tiny.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = store.saveSetting("A", "k", 2);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(fileText(), before);
    // Only test.ini may remain, so a partly written file must not be left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename(), "test.ini") << "temporary file left behind";
    }
}

// A rewrite must keep the 0600 mode, not replace it with the default for new files.
TEST_F(IniFileTest, RewritingKeepsTheFilesPermissions) {
    const auto store = storeWith("[A]\r\nk=1\r\n");
    ::chmod(store.path().c_str(), 0600);
    store.saveSetting("A", "k", 2);
    struct stat info {};
    ::stat(store.path().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// ---- deleting ----

TEST_F(IniFileTest, DeleteSettingRemovesOnlyThatEntry) {
    // The lookup ignores case; the comment line and the [B] entry with the same key stay.
    const auto store = storeWith("[A]\r\n; c\r\nk=1\r\nj=2\r\n[B]\r\nk=3\r\n");
    store.deleteSetting("a", "K");
    EXPECT_EQ(fileText(), "[A]\r\n; c\r\nj=2\r\n[B]\r\nk=3\r\n");
}

// Blank lines and comments before [B] belong to section A's span, so they stay; [B] and its
// entries go.
TEST_F(IniFileTest, DeleteSectionRemovesHeaderAndLinesUpToTheNextHeader) {
    const auto store = storeWith("[A]\r\nk=1\r\n\r\n; about B\r\n[B]\r\nk=2\r\n[C]\r\nk=3\r\n");
    store.deleteSection("b");
    EXPECT_EQ(fileText(), "[A]\r\nk=1\r\n\r\n; about B\r\n[C]\r\nk=3\r\n");
}

TEST_F(IniFileTest, DeletingWhatIsNotThereChangesNothing) {
    const std::string before = "[A]\r\nk=1\n"; // an LF line end shows that nothing was rewritten
    const auto store = storeWith(before);
    store.deleteSetting("A", "missing");
    store.deleteSetting("Missing", "k");
    store.deleteSection("Missing");
    EXPECT_EQ(fileText(), before);
    // Deleting from a missing file does not create it.
    IniFile(folder / "none.ini").deleteSection("A");
    EXPECT_FALSE(std::filesystem::exists(folder / "none.ini"));
}

// ---- listing and testing sections ----

TEST_F(IniFileTest, SectionEntriesListKeysAndValuesInOrder) {
    // Keys and values are trimmed, the comment line is skipped, and an empty value is listed as
    // "True".
    const auto store = storeWith("[Gamblers]\r\nAnn=Ann\r\n; note\r\nbob=\r\nCy = Cy \r\n"
                                 "[Other]\r\nx=1\r\n");
    std::vector<SettingEntry> entries;
    ASSERT_EQ(store.getSectionEntries("GAMBLERS", entries), 3);
    EXPECT_EQ(entries[0].key, "Ann");
    EXPECT_EQ(entries[0].value, "Ann");
    EXPECT_EQ(entries[1].key, "bob");
    EXPECT_EQ(entries[1].value, "True");
    EXPECT_EQ(entries[2].key, "Cy");
    EXPECT_EQ(entries[2].value, "Cy");
}

// A repeated key is listed twice, and both entries show the first occurrence's value, because
// values are looked up by key.
TEST_F(IniFileTest, SectionEntriesOfADuplicatedKeyShowTheFirstValue) {
    const auto store = storeWith("[A]\r\nk=1\r\nk=2\r\n");
    std::vector<SettingEntry> entries;
    ASSERT_EQ(store.getSectionEntries("A", entries), 2);
    EXPECT_EQ(entries[1].value, "1");
}

// The vector is cleared only when the section exists, so the entry already in it stays.
TEST_F(IniFileTest, SectionEntriesOfAMissingSectionLeaveTheArrayAlone) {
    const auto store = storeWith("[A]\r\nk=1\r\n");
    std::vector<SettingEntry> entries{{"keep", "me"}};
    EXPECT_EQ(store.getSectionEntries("B", entries), 0);
    EXPECT_EQ(IniFile(folder / "none.ini").getSectionEntries("A", entries), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "keep");
}

// Each entry takes 14 characters, so 8192 / 14 = 585 entries fit in 8190 characters. The last one
// listed is key1584.
TEST_F(IniFileTest, SectionEntriesStopAt8192Characters) {
    std::string file = "[A]\r\n";
    for (int i = 0; i < 1000; ++i) {
        file += "key" + std::to_string(1000 + i) + "=value\r\n"; // 13 characters and a separator
    }
    const auto store = storeWith(file);
    std::vector<SettingEntry> entries;
    EXPECT_EQ(store.getSectionEntries("A", entries), 8192 / 14);
    EXPECT_EQ(entries.back().key, "key" + std::to_string(1000 + 8192 / 14 - 1));
}

// A header inside a comment does not count, and a file with no headers has no sections.
TEST_F(IniFileTest, SectExistIgnoresCaseAndComments) {
    const auto store = storeWith("; [Hidden]\r\n[House Rules]  ; the rules\r\nk=1\r\n");
    EXPECT_TRUE(store.sectExist("house rules"));
    EXPECT_FALSE(store.sectExist("Hidden"));
    EXPECT_FALSE(storeWith("k=1\r\n").sectExist("A"));
}

// sectExist raises a Fault for a missing file, while the read calls above return defaults.
TEST_F(IniFileTest, SectExistOfAMissingFileRaisesFileNotFound) {
    const IniFile store(folder / "none.ini");
    try {
        store.sectExist("A");
        FAIL() << "no fault raised";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.number(), fault_code::FileNotFound);
    }
}

struct StripCase {
    const char* line;
    const char* expected;
};

class StripCommentTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripCommentTest, Strips) {
    EXPECT_EQ(IniFile::stripComment(GetParam().line), GetParam().expected);
}

// Blanks around the line are trimmed, and everything from the first ';' is dropped, even inside a
// value.
INSTANTIATE_TEST_SUITE_P(Lines, StripCommentTest,
                         ::testing::Values(StripCase{"[Options]    ; settings", "[Options]"},
                                           StripCase{";[Options]", ""},
                                           StripCase{"  [Options]  ", "[Options]"},
                                           StripCase{"  ; indented", ""}, StripCase{"k=v;w", "k=v"},
                                           StripCase{"", ""}));

// ---- several entries at once ----

TEST_F(IniFileTest, SaveSettingsChangesAndAddsEntriesInOneWrite) {
    // Wins is changed in place. Losses and Name are added in the order given, after Wins and ahead
    // of the comment.
    const IniFile store = storeWith("[Gambler]\r\nWins=1\r\n; kept\r\n[Other]\r\nA=1\r\n");
    ASSERT_TRUE(store.saveSettings("Gambler", {{"Losses", 2}, {"Wins", 3}, {"Name", "Ann"}}));
    EXPECT_EQ(fileText(),
              "[Gambler]\r\nWins=3\r\nLosses=2\r\nName=Ann\r\n; kept\r\n[Other]\r\nA=1\r\n");
}

// The unsafe key makes the whole batch fail, so Wins keeps 1.
TEST_F(IniFileTest, SaveSettingsWithOneUnsafeKeyWritesNothing) {
    const IniFile store = storeWith("[Gambler]\r\nWins=1\r\n");
    EXPECT_FALSE(store.saveSettings("Gambler", {{"Wins", 2}, {"Bad=Key", 1}}));
    EXPECT_EQ(fileText(), "[Gambler]\r\nWins=1\r\n");
}

} // namespace
} // namespace brelvan::settings
