#include "core/players/player_names.h"

#include <gtest/gtest.h>

namespace brelvan::players {
namespace {

TEST(ProperCaseTest, EachWordStartsWithACapital) {
    EXPECT_EQ(properCase("ann lee"), "Ann Lee");
    EXPECT_EQ(properCase("ANN LEE"), "Ann Lee");
    EXPECT_EQ(properCase("ann  o'brien 2nd"), "Ann  O'brien 2nd");
    EXPECT_EQ(properCase("élodie"), "élodie");
}

TEST(NameTakenTest, NamesDifferingOnlyInCaseAreTheSamePlayer) {
    const std::vector<std::string> players = {"Ann Lee", "Bob"};
    EXPECT_TRUE(nameTaken("ann lee", players));
    EXPECT_TRUE(nameTaken("BOB", players));
    EXPECT_FALSE(nameTaken("Bobby", players));
}

} // namespace
} // namespace brelvan::players
