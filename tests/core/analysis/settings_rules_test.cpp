#include "core/analysis/settings_rules.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace brelvan::analysis {
namespace {

settings::Settings recordFrom(const std::filesystem::path& file) {
    settings::Settings record;
    readHouseRules(settings::IniFile(file), record);
    record.options.decks = 6;
    return record;
}

TEST(SettingsRules, AnEmptyFileGivesTheHouseDefaults) {
    test::TempFolder folder;
    const auto file = folder.write("Empty.HRL", "[House Rules]\n");
    const Rules rules = rulesFromSettings(recordFrom(file));
    EXPECT_EQ(rules.decks, 6);
    EXPECT_EQ(rules.splitBy, SplitBy::Rank);
    EXPECT_EQ(rules.maxHands, 5); // four splits
    EXPECT_EQ(rules.doubleOn, DoubleOn::AnyTwoCards);
    EXPECT_EQ(rules.peek, Peek::UnderAce);
    EXPECT_FALSE(rules.lateSurrender);
    EXPECT_TRUE(rules.doubleAfterSplit);
    EXPECT_TRUE(rules.doubleSoft);
    EXPECT_FALSE(rules.hitSoft17);
    EXPECT_TRUE(rules.resplitAces);
    EXPECT_FALSE(rules.drawToSplitAces);
}

TEST(SettingsRules, EveryKeyReachesItsRule) {
    test::TempFolder folder;
    const auto file =
        folder.write("Strip.HRL", "[House Rules]\nSplitBase=1\nNumSplits=3\nDoubleDown=3\n"
                                  "DealerPeeks=2\nSurrender=2\nDoubleDownAfterSplit=0\n"
                                  "DoubleDownSoft=0\nHitSoft17=1\nResplitAces=0\nDrawToSplitAce=1\n"
                                  "PlayerLosesTie=1\nPlayerBlackJackAutoWin=1\nSixCardPlayerWin=1\n"
                                  "DoubleDownAnyNumber=1\n");
    const Rules rules = rulesFromSettings(recordFrom(file));
    EXPECT_EQ(rules.splitBy, SplitBy::Value);
    EXPECT_EQ(rules.maxHands, 4);
    EXPECT_EQ(rules.doubleOn, DoubleOn::TenOrEleven);
    EXPECT_EQ(rules.peek, Peek::UnderAceAndTen);
    EXPECT_TRUE(rules.lateSurrender);
    EXPECT_FALSE(rules.doubleAfterSplit);
    EXPECT_FALSE(rules.doubleSoft);
    EXPECT_TRUE(rules.hitSoft17);
    EXPECT_FALSE(rules.resplitAces);
    EXPECT_TRUE(rules.drawToSplitAces);
    EXPECT_TRUE(rules.playerLosesTies);
    EXPECT_TRUE(rules.blackjackAutoWin);
    EXPECT_TRUE(rules.sixCardWin);
    EXPECT_TRUE(rules.doubleAnyNumberOfCards);
}

// The typed record can hold only valid option groups; the counts are checked.
TEST(SettingsRules, CountsOutOfRangeAreRefused) {
    settings::Settings record;
    record.options.decks = 6;
    record.houseRules.maxSplits = 4;
    EXPECT_NO_THROW(rulesFromSettings(record));
    record.houseRules.maxSplits = 9;
    EXPECT_THROW(rulesFromSettings(record), std::invalid_argument);
    record.houseRules.maxSplits = 4;
    record.options.decks = 0;
    EXPECT_THROW(rulesFromSettings(record), std::invalid_argument);
}

TEST(SettingsRules, PayoutsAreRoundedForTheBet) {
    struct Case {
        std::int32_t bet;
        double blackjackPays;
        double surrenderLoses;
    };
    for (const Case& c : {Case{10, 1.5, 0.5}, Case{5, 1.6, 0.6}, Case{15, 23.0 / 15, 7.0 / 15},
                          Case{25, 38.0 / 25, 13.0 / 25}, Case{1, 2.0, 1.0}}) {
        Rules rules;
        roundPayoutsForBet(rules, c.bet);
        EXPECT_DOUBLE_EQ(rules.blackjackPays, c.blackjackPays) << c.bet;
        EXPECT_DOUBLE_EQ(rules.surrenderLoses, c.surrenderLoses) << c.bet;
    }
    Rules rules;
    EXPECT_THROW(roundPayoutsForBet(rules, 0), std::invalid_argument);
}

TEST(SettingsRules, WholePayoutsSayWhatTheTablePaysAndWhetherThatIsTheUsualPay) {
    struct Case {
        std::int32_t bet;
        std::int32_t blackjackWins;
        std::int32_t surrenderKeeps;
        bool usual;
    };
    for (const Case& c : {Case{10, 15, 5, true}, Case{5, 8, 2, false}, Case{15, 23, 8, false},
                          Case{25, 38, 12, false}, Case{100, 150, 50, true}}) {
        const WholePayouts paid = wholePayoutsForBet(c.bet);
        EXPECT_EQ(paid.blackjackWins, c.blackjackWins) << c.bet;
        EXPECT_EQ(paid.surrenderKeeps, c.surrenderKeeps) << c.bet;
        Rules rules;
        roundPayoutsForBet(rules, c.bet);
        EXPECT_EQ(paysAsUsual(rules), c.usual) << c.bet;
    }
}

} // namespace
} // namespace brelvan::analysis
