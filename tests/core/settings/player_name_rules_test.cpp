/*
 * Table tests for the player name rules. playerNameProblem sorts a name into one NameProblem,
 * isSafePlayerName checks a name exactly as it is stored, and validateGamblersName refuses each
 * character of ForbiddenNameCharacters. The cases show that blanks around a name are trimmed
 * before playerNameProblem judges it, while isSafePlayerName refuses them.
 */
#include "core/settings/player_name_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace brelvan::settings {
namespace {

struct NameCase {
    const char* name;
    NameProblem problem;
};

class PlayerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, JudgesTheNameAsItWillBeStored) {
    // The name is streamed on failure so a failing case shows which entry broke.
    EXPECT_EQ(playerNameProblem(GetParam().name), GetParam().problem) << GetParam().name;
}

// Blanks around a name are trimmed first. Reserved device names match without regard to case, but
// only in full, so Com10 and Console pass. A single dot is enough to make a name forbidden.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    ::testing::Values(
        NameCase{"Ann Lee", NameProblem::None}, NameCase{"  Ann Lee  ", NameProblem::None},
        NameCase{"Zoë 2", NameProblem::None}, NameCase{"", NameProblem::Blank},
        NameCase{"   ", NameProblem::Blank}, NameCase{"A\\B", NameProblem::ForbiddenCharacter},
        NameCase{"../up", NameProblem::ForbiddenCharacter},
        NameCase{"A/B", NameProblem::ForbiddenCharacter},
        NameCase{"C:", NameProblem::ForbiddenCharacter},
        NameCase{"A*", NameProblem::ForbiddenCharacter},
        NameCase{"A?", NameProblem::ForbiddenCharacter},
        NameCase{"\"A\"", NameProblem::ForbiddenCharacter},
        NameCase{"<A>", NameProblem::ForbiddenCharacter},
        NameCase{"A|B", NameProblem::ForbiddenCharacter},
        NameCase{"Mr. Lee", NameProblem::ForbiddenCharacter},
        NameCase{"Ann\nLee", NameProblem::SettingsCharacter},
        NameCase{"Ann\rLee", NameProblem::SettingsCharacter},
        NameCase{"Ann\tLee", NameProblem::SettingsCharacter},
        NameCase{"Ann=Lee", NameProblem::SettingsCharacter},
        NameCase{"[Options]", NameProblem::SettingsCharacter},
        NameCase{"Ann;Lee", NameProblem::SettingsCharacter},
        NameCase{"CON", NameProblem::ReservedName}, NameCase{"nul", NameProblem::ReservedName},
        NameCase{"Com1", NameProblem::ReservedName}, NameCase{"LPT9", NameProblem::ReservedName},
        NameCase{"Com10", NameProblem::None}, NameCase{"Console", NameProblem::None}));

TEST(PlayerNameLength, AHundredCharactersFitsAndNoMore) {
    // 100 single-byte characters pass and 101 do not.
    EXPECT_EQ(playerNameProblem(std::string(100, 'a')), NameProblem::None);
    EXPECT_EQ(playerNameProblem(std::string(101, 'a')), NameProblem::TooLong);
    std::string wide;
    for (int i = 0; i < 90; ++i) {
        wide += "漢"; // three bytes each: 270 bytes would not fit a file name
    }
    // 90 characters is under the 100-character limit, so the refusal here comes from the byte
    // length.
    EXPECT_EQ(playerNameProblem(wide), NameProblem::TooLong);
}

TEST(PlayerNameSafety, StoredNamesMustBeExactlyAsTheyWereWritten) {
    EXPECT_TRUE(isSafePlayerName("Ann Lee"));
    // A leading blank that playerNameProblem would trim is refused here, because the stored form
    // must match exactly.
    EXPECT_FALSE(isSafePlayerName(" Ann Lee"));
    EXPECT_FALSE(isSafePlayerName(".."));
}

TEST(PlayerNameForbidden, TheTenCharactersAreRefused) {
    for (char c : ForbiddenNameCharacters) {
        EXPECT_FALSE(validateGamblersName(std::string("A") + c)) << c;
    }
    // Hyphen, apostrophe and blank are not among the refused characters.
    EXPECT_TRUE(validateGamblersName("Ann-Lee O'Brien"));
}

} // namespace
} // namespace brelvan::settings
