#include "core/players/player_roster.h"

#include "core/players/player_record.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_stores.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::players {
namespace {

class PlayerRosterTest : public ::testing::Test {
protected:
    PlayerRosterTest() {
        std::filesystem::create_directories(folder.data());
        stores.main = settings::IniFile(folder.mainSettingsFile());
    }

    std::string mainFile() const { return temp.read("Data/KVQ.DAT"); }
    bool playerFileExists(const std::string& name) const {
        return std::filesystem::exists(folder.data() / (name + ".GAM"));
    }

    test::TempFolder temp;
    settings::ProgramFolder folder{temp.path()};
    settings::SettingsStores stores;
    PlayerRoster roster{stores, folder};
};

TEST_F(PlayerRosterTest, ANewPlayerIsListedCurrentAndHasItsOpeningMoney) {
    roster.add("Ann", 500, 25);

    EXPECT_EQ(roster.names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(roster.currentName(), "Ann");
    EXPECT_NE(mainFile().find("CurrentGambler=Ann"), std::string::npos);
    const std::optional<PlayerRecord> record = readPlayerRecord(*stores.player);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentBalance, 500);
    EXPECT_EQ(record->currentStake, 25);
}

TEST_F(PlayerRosterTest, NamesThatCannotNameAFileAreNotPlayers) {
    temp.write("Data/KVQ.DAT", "[Gamblers]\nAnn=Ann\n..\\Evil=x\nBob=Bob\n");
    EXPECT_EQ(roster.names(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(PlayerRosterTest, ANameClashesWithAListedPlayerOrAFileWhateverItsCase) {
    roster.add("Ann", 1000, 100);
    temp.write("Data/Stray.GAM", "");

    EXPECT_TRUE(roster.exists("ANN"));
    EXPECT_TRUE(roster.exists("stray"));
    EXPECT_FALSE(roster.exists("Bob"));
}

TEST_F(PlayerRosterTest, SelectingMakesThePlayerCurrentForThisRunAndTheNext) {
    roster.add("Ann", 1000, 100);
    roster.add("Bob", 700, 50);

    roster.select("Ann");

    EXPECT_EQ(roster.currentName(), "Ann");
    EXPECT_NE(mainFile().find("CurrentGambler=Ann"), std::string::npos);
}

TEST_F(PlayerRosterTest, RemovingForgetsThePlayerItsFileAndTheCurrentChoice) {
    roster.add("Ann", 1000, 100);

    roster.remove("Ann");

    EXPECT_TRUE(roster.names().empty());
    EXPECT_FALSE(playerFileExists("Ann"));
    EXPECT_FALSE(stores.player.has_value());
    EXPECT_EQ(roster.currentName(), "");
    EXPECT_NE(mainFile().find("CurrentGambler="), std::string::npos);
    EXPECT_EQ(mainFile().find("CurrentGambler=Ann"), std::string::npos);
}

TEST_F(PlayerRosterTest, ResettingStartsThePlayerAgainFromTheResetMoney) {
    roster.add("Ann", 5, 1);

    roster.reset("Ann");

    const std::optional<PlayerRecord> record = readPlayerRecord(*stores.player);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "Ann");
    EXPECT_EQ(record->currentBalance, ResetBalance);
    EXPECT_EQ(record->currentStake, ResetStake);
    EXPECT_EQ(record->settledHands(), 0);
}

} // namespace
} // namespace brelvan::players
