/*
 * Checks validateFileName, which trims a typed name and either refuses it with one of three fixed
 * messages and a box kind, or adds the filter's extension. Also checks fileToOpen and fileToSave,
 * which map a name to a file directly inside a folder while ignoring case, and two dialog
 * messages. The parameterised cases all use the filter *.HRL.
 */
#include "core/settings/file_name_rules.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::settings {
namespace {

// Messages are compared word for word, line breaks and trailing space included.
const char* const Forbidden = "A Filename cannot contain any of the following characters:\r\n"
                              "\\ / : * ? \" < > | ";
const char* const Example = "Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile.HRL'.";
const char* const Empty = "Please enter a valid File Name.";

struct NameCase {
    const char* typed;
    const char* accepted; // nullptr when refused
    const char* message;
    // box is only compared for a refused name; accepted cases fill in Warning, which is never
    // read.
    FileNameVerdict::Box box;
};

class ValidateFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ValidateFileNameTest, AcceptsOrSaysWhy) {
    const NameCase& c = GetParam();
    const FileNameVerdict verdict = validateFileName(c.typed, "*.HRL");
    if (c.accepted) {
        ASSERT_TRUE(verdict.accepted.has_value()) << verdict.message;
        EXPECT_EQ(*verdict.accepted, c.accepted);
        return;
    }
    EXPECT_FALSE(verdict.accepted.has_value()) << *verdict.accepted;
    EXPECT_EQ(verdict.message, c.message);
    EXPECT_EQ(verdict.box, c.box);
}

constexpr auto Warning = FileNameVerdict::Box::Warning;
constexpr auto Information = FileNameVerdict::Box::Information;

INSTANTIATE_TEST_SUITE_P(
    Names, ValidateFileNameTest,
    ::testing::Values(
        // The extension is added to a name without a dot, kept on one that has it.
        NameCase{"Downtown", "Downtown.HRL", nullptr, Warning},
        NameCase{"  Strip Six  ", "Strip Six.HRL", nullptr, Warning},
        NameCase{"Mine.HRL", "Mine.HRL", nullptr, Warning},
        NameCase{"Mine.hrl", "Mine.hrl", nullptr, Warning},
        // Another extension, two dots, or nothing after the dot.
        NameCase{"Mine.OPT", nullptr, Example, Warning},
        NameCase{"My.File.HRL", nullptr, Example, Warning},
        NameCase{"Mine.", nullptr, Example, Warning}, NameCase{"..", nullptr, Example, Warning},
        NameCase{".", nullptr, Example, Warning}, NameCase{"..HRL", nullptr, Example, Warning},
        // A hidden file is never listed, and a name with no base names no file.
        NameCase{".HRL", nullptr, Example, Warning},
        // Nothing typed.
        NameCase{"", nullptr, Empty, Information}, NameCase{"   ", nullptr, Empty, Information},
        // Folders, drives, wildcards and control characters.
        NameCase{"../Escape", nullptr, Forbidden, Warning},
        NameCase{"/etc/passwd", nullptr, Forbidden, Warning},
        NameCase{"a\\b", nullptr, Forbidden, Warning},
        NameCase{"C:Mine", nullptr, Forbidden, Warning},
        NameCase{"*.HRL", nullptr, Forbidden, Warning},
        NameCase{"Why?", nullptr, Forbidden, Warning},
        NameCase{"\"Quoted\"", nullptr, Forbidden, Warning},
        NameCase{"<a>", nullptr, Forbidden, Warning}, NameCase{"a|b", nullptr, Forbidden, Warning},
        NameCase{"line\nbreak", nullptr, Forbidden, Warning}));

TEST(ValidateFileNameTest, NamesTooLongForTheFileSystemAreRefused) {
    // 190 letters plus .HRL is accepted, and 250 is refused with the example message rather than
    // the forbidden-characters one; no tighter bound is pinned here.
    EXPECT_TRUE(validateFileName(std::string(190, 'a'), "*.HRL").accepted);
    EXPECT_EQ(validateFileName(std::string(250, 'a'), "*.HRL").message, Example);
}

TEST(ValidateFileNameTest, TheExtensionIsTheFiltersLastThreeLetters) {
    // The filter's extension is added in upper case even when the filter is lower case, and the
    // message names it the same way.
    EXPECT_EQ(*validateFileName("Hi-Lo", "*.kvc").accepted, "Hi-Lo.KVC");
    EXPECT_EQ(validateFileName("Hi-Lo.KVS", "*.KVC").message,
              "Please enter a valid File Name\r\nExample: 'MyFile' or 'MyFile.KVC'.");
}

TEST(FileToOpenTest, FindsOnlyFilesOfTheFolder) {
    test::TempFolder root;
    root.write("Data/Downtown.HRL", "");
    root.write("Data/.hidden.HRL", "");
    root.write("Outside.HRL", "");
    std::filesystem::create_directory(root / "Data/Folder.HRL");
    const auto data = root / "Data";
    // Surrounding spaces are trimmed and case is ignored, yet the path returned carries the name
    // as it is on disk.
    EXPECT_EQ(fileToOpen(data, " Downtown.HRL "), data / "Downtown.HRL");
    EXPECT_EQ(fileToOpen(data, "downtown.hrl"), data / "Downtown.HRL");
    const std::string outside = (root / "Outside.HRL").string();
    // Each of these finds nothing: empty, absent, hidden, a folder with the extension, a climb out
    // of the folder, or an absolute path to a file that does exist.
    for (const char* name : {"", "Missing.HRL", ".hidden.HRL", "Folder.HRL", "../Outside.HRL", "..",
                             outside.c_str(), "Data/../../Outside.HRL"}) {
        EXPECT_FALSE(fileToOpen(data, name)) << name;
    }
}

TEST(FileToSaveTest, ReplacesAFileThatDiffersOnlyInCase) {
    test::TempFolder root;
    root.write("Data/STRIP.HRL", "");
    // A file that differs only in case is reused, so saving replaces it rather than adding a
    // second name; a new name keeps the case typed.
    EXPECT_EQ(fileToSave(root / "Data", "Strip.HRL"), root / "Data/STRIP.HRL");
    EXPECT_EQ(fileToSave(root / "Data", "New.HRL"), root / "Data/New.HRL");
}

TEST(ChooserMessagesTest, AreWordForWord) {
    // The missing name is trimmed and quoted; the delete question uses the name as given, without
    // quotes.
    EXPECT_EQ(doesNotExistMessage(" Gone.HRL "),
              "The file 'Gone.HRL' does not exist.\r\nPlease select a file from the list.");
    EXPECT_EQ(deleteQuestion("Strip.HRL"), "Are you sure you want to delete Strip.HRL?");
}

} // namespace
} // namespace brelvan::settings
