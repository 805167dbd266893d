#include "core/settings/load_settings.h"
#include "core/training/drill_deck.h"
#include "core/training/strategy_file.h"
#include "core/training/strategy_lookup.h"

#include "fault_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace brelvan::training {
namespace {

// The published total-dependent basic strategy for one deck, dealer standing on soft 17,
// doubling on any two cards and after splits, no surrender, written as its rules rather
// than as a grid: the play for a first two cards against an up-card (1 = Ace).
std::string singleDeckPlay(int a, int b, int up) {
    const bool weak = up >= 2 && up <= 6;
    const int upValue = up == 1 ? 11 : up;
    if (a == b) {
        switch (a) {
        case 1:
        case 8:
            return "P";
        case 10:
            return "S";
        case 9:
            return (weak || up == 8 || up == 9) ? "P" : "S";
        case 7:
            if (weak || up == 7 || up == 8) {
                return "P";
            }
            return up == 10 ? "S" : "H";
        case 6:
            return upValue <= 7 ? "P" : "H";
        case 5:
            return upValue <= 9 ? "D" : "H";
        case 4:
            return (up >= 4 && up <= 6) ? "P" : "H";
        default: // twos and threes
            return upValue <= 7 ? "P" : "H";
        }
    }
    if (a == 1 || b == 1) {
        const int other = a == 1 ? b : a;
        switch (other) {
        case 9:
            return "S";
        case 8:
            return up == 6 ? "D" : "S";
        case 7:
            if (up >= 3 && up <= 6) {
                return "D";
            }
            return (up == 9 || up == 10) ? "H" : "S";
        case 6:
            return weak ? "D" : "H";
        default: // soft 13 to 16
            return (up >= 4 && up <= 6) ? "D" : "H";
        }
    }
    const int total = a + b;
    if (total >= 17) {
        return "S";
    }
    if (total >= 13) {
        return weak ? "S" : "H";
    }
    if (total == 12) {
        return (up >= 4 && up <= 6) ? "S" : "H";
    }
    if (total == 11) {
        return "D";
    }
    if (total == 10) {
        return upValue <= 9 ? "D" : "H";
    }
    if (total == 9) {
        return weak ? "D" : "H";
    }
    if (total == 8) {
        return (up == 5 || up == 6) ? "D" : "H";
    }
    return "H";
}

TEST(ShippedStrategy, SingleDeckMatchesThePublishedChartOnAll540DrillHands) {
    const auto file = std::filesystem::path(BRELVAN_SHIPPED_DATA) / "Single Deck.KVS";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    StrategyTables tables;
    ASSERT_EQ(readStrategyFile(file, tables).rejected, 0);

    const auto deck = createTableOrdered();
    ASSERT_EQ(deck.size(), 540u);
    const AllowedPlays firstTwoCards{.doubleDown = true, .split = true, .surrender = false};
    for (const DrillHand& drill : deck) {
        Hand hand;
        hand.add(drill[0]);
        hand.add(drill[1]);
        const StrategyLookup lookup = lookUpHand(tables, hand, drill[2], SplitRule::SameRank);
        const std::string play(
            1, playLetter(recommendedPlay(lookup.code, playPossible(lookup.code, firstTwoCards))));
        EXPECT_EQ(play, singleDeckPlay(drill[0].value, drill[1].value, drill[2].value))
            << drill[0].name << "," << drill[1].name << " against " << drill[2].name;
    }
}

// A published chart as the charts print it: one row per hand, the up-cards 2 to 10 and Ace
// across. "D" doubles or else hits, "Ds" doubles or else stands, "P" splits, "R" surrenders
// where the house allows it, or else hits.
struct PublishedChart {
    std::array<const char*, 10> hard;  // 8 to 17
    std::array<const char*, 8> soft;   // A,2 to A,9
    std::array<const char*, 10> pairs; // 2,2 to 10,10, then A,A
};

std::string chartCell(const char* row, int up) {
    std::istringstream cells(row);
    std::string cell;
    for (int column = up == 1 ? 10 : up - 1; column > 0; --column) {
        cells >> cell;
    }
    return cell;
}

// The chart's play for two cards when every play the house offers may be made.
std::string chartPlay(const PublishedChart& chart, int a, int b, int up, bool surrender) {
    std::string cell;
    if (a == b) {
        cell = chartCell(chart.pairs[a == 1 ? 9 : a - 2], up);
    } else if (a == 1 || b == 1) {
        const int other = a == 1 ? b : a;
        cell = other == 10 ? "S" : chartCell(chart.soft[other - 2], up);
    } else if (const int total = a + b; total < 8 || total > 17) {
        cell = total < 8 ? "H" : "S";
    } else {
        cell = chartCell(chart.hard[total - 8], up);
    }
    return cell == "R" && !surrender ? "H" : cell.substr(0, 1);
}

// The chart's hit or stand for the same cards when no double, split or surrender may be
// made: a pair is played as its total, a pair of Aces as a soft 12 is hit.
std::string chartHitOrStand(const PublishedChart& chart, int a, int b, int up) {
    const auto hitOrStand = [](const std::string& cell) {
        return cell == "S" || cell == "Ds" ? "S" : "H";
    };
    if (a == 1 && b == 1) {
        return "H";
    }
    if (a == 1 || b == 1) {
        const int other = a == 1 ? b : a;
        return other == 10 ? "S" : hitOrStand(chartCell(chart.soft[other - 2], up));
    }
    const int total = a + b;
    if (total < 8 || total > 17) {
        return total < 8 ? "H" : "S";
    }
    return hitOrStand(chartCell(chart.hard[total - 8], up));
}

// Michael Shackleford's 2-deck chart (wizardofodds.com): dealer stands on soft 17, double on
// any two cards, double after splits.
const PublishedChart DoubleDeckChart = {
    {
        "H  H  H  H  H  H  H  H  H  H", // 8
        "D  D  D  D  D  H  H  H  H  H", // 9
        "D  D  D  D  D  D  D  D  H  H", // 10
        "D  D  D  D  D  D  D  D  D  D", // 11
        "H  H  S  S  S  H  H  H  H  H", // 12
        "S  S  S  S  S  H  H  H  H  H", // 13
        "S  S  S  S  S  H  H  H  H  H", // 14
        "S  S  S  S  S  H  H  H  H  H", // 15
        "S  S  S  S  S  H  H  H  H  H", // 16
        "S  S  S  S  S  S  S  S  S  S", // 17
    },
    {
        "H  H  H  D  D  H  H  H  H  H", // A,2
        "H  H  H  D  D  H  H  H  H  H", // A,3
        "H  H  D  D  D  H  H  H  H  H", // A,4
        "H  H  D  D  D  H  H  H  H  H", // A,5
        "H  D  D  D  D  H  H  H  H  H", // A,6
        "S  Ds Ds Ds Ds S  S  H  H  H", // A,7
        "S  S  S  S  S  S  S  S  S  S", // A,8
        "S  S  S  S  S  S  S  S  S  S", // A,9
    },
    {
        "P  P  P  P  P  P  H  H  H  H", // 2,2
        "P  P  P  P  P  P  H  H  H  H", // 3,3
        "H  H  H  P  P  H  H  H  H  H", // 4,4
        "D  D  D  D  D  D  D  D  H  H", // 5,5
        "P  P  P  P  P  P  H  H  H  H", // 6,6
        "P  P  P  P  P  P  P  H  H  H", // 7,7
        "P  P  P  P  P  P  P  P  P  P", // 8,8
        "P  P  P  P  P  S  P  P  S  S", // 9,9
        "S  S  S  S  S  S  S  S  S  S", // 10,10
        "P  P  P  P  P  P  P  P  P  P", // A,A
    },
};

// Michael Shackleford's 4-deck to 8-deck chart (wizardofodds.com): dealer stands on soft 17,
// double on any two cards, double after splits; its surrender cells hit where the house
// offers no surrender.
const PublishedChart MultiDeckChart = {
    {
        "H  H  H  H  H  H  H  H  H  H", // 8
        "H  D  D  D  D  H  H  H  H  H", // 9
        "D  D  D  D  D  D  D  D  H  H", // 10
        "D  D  D  D  D  D  D  D  D  H", // 11
        "H  H  S  S  S  H  H  H  H  H", // 12
        "S  S  S  S  S  H  H  H  H  H", // 13
        "S  S  S  S  S  H  H  H  H  H", // 14
        "S  S  S  S  S  H  H  H  R  H", // 15
        "S  S  S  S  S  H  H  R  R  R", // 16
        "S  S  S  S  S  S  S  S  S  S", // 17
    },
    {
        "H  H  H  D  D  H  H  H  H  H", // A,2
        "H  H  H  D  D  H  H  H  H  H", // A,3
        "H  H  D  D  D  H  H  H  H  H", // A,4
        "H  H  D  D  D  H  H  H  H  H", // A,5
        "H  D  D  D  D  H  H  H  H  H", // A,6
        "S  Ds Ds Ds Ds S  S  H  H  H", // A,7
        "S  S  S  S  S  S  S  S  S  S", // A,8
        "S  S  S  S  S  S  S  S  S  S", // A,9
    },
    {
        "P  P  P  P  P  P  H  H  H  H", // 2,2
        "P  P  P  P  P  P  H  H  H  H", // 3,3
        "H  H  H  P  P  H  H  H  H  H", // 4,4
        "D  D  D  D  D  D  D  D  H  H", // 5,5
        "P  P  P  P  P  H  H  H  H  H", // 6,6
        "P  P  P  P  P  P  H  H  H  H", // 7,7
        "P  P  P  P  P  P  P  P  P  P", // 8,8
        "P  P  P  P  P  S  P  P  S  S", // 9,9
        "S  S  S  S  S  S  S  S  S  S", // 10,10
        "P  P  P  P  P  P  P  P  P  P", // A,A
    },
};

// A shipped strategy, the house-rules file it is made for and the rules that file claims.
struct ShippedPair {
    const char* strategy;
    const char* houseRules;
    const PublishedChart* chart;
    SurrenderRule surrender;
};

void PrintTo(const ShippedPair& pair, std::ostream* out) {
    *out << pair.strategy;
}

const ShippedPair ShippedPairs[] = {
    {"Double Deck.KVS", "Double Deck.HRL", &DoubleDeckChart, SurrenderRule::Never},
    {"Six Deck Strip.KVS", "Six Deck Strip.HRL", &MultiDeckChart, SurrenderRule::Never},
    {"Eight Deck Surrender.KVS", "Eight Deck Surrender.HRL", &MultiDeckChart, SurrenderRule::Late},
};

// The house rules as the program reads them once the shipped file is chosen; none for the
// default rules.
settings::Settings loadHouseRules(const std::string& houseRules) {
    const test::TempFolder root;
    const settings::ProgramFolder folder(root.path());
    std::filesystem::create_directories(folder.data());
    if (!houseRules.empty()) {
        const auto shipped = std::filesystem::path(BRELVAN_SHIPPED_DATA) / houseRules;
        root.write("Data/KVQ.DAT", "[Options]\r\nHouseRules=\\DATA\\" + houseRules + "\r\n");
        root.write("Data/" + houseRules, test::readFile(shipped));
    }
    settings::SettingsStores stores;
    stores.main.init(folder.mainSettingsFile());
    settings::Settings rules;
    settings::LoadRulesHooks hooks;
    settings::loadSettings(rules, stores, folder, hooks);
    return rules;
}

class ShippedPairTest : public ::testing::TestWithParam<ShippedPair> {
protected:
    settings::Settings loadHouseRules() { return training::loadHouseRules(GetParam().houseRules); }

    test::FaultRecorder faults;
};

TEST_P(ShippedPairTest, HouseRulesLoadWithTheRulesTheChartIsFor) {
    const settings::Settings rules = loadHouseRules();
    EXPECT_TRUE(faults.reports().empty());
    EXPECT_EQ(rules.selections.houseRulesFile.filename(), GetParam().houseRules);
    // What every chart here assumes.
    EXPECT_FALSE(rules.houseRules.dealerHitsSoft17);
    EXPECT_EQ(rules.houseRules.doubleOn, DoublingRule::AnyTotal);
    EXPECT_TRUE(rules.houseRules.doubleAfterSplit);
    EXPECT_TRUE(rules.houseRules.doubleSoft);
    EXPECT_EQ(rules.houseRules.dealerPeeks, PeekRule::UnderAceOrTen);
    EXPECT_EQ(rules.houseRules.splitBy, SplitRule::SameRank);
    // What sets the files apart, and the house's usual rest.
    EXPECT_EQ(rules.houseRules.surrender, GetParam().surrender);
    // With one card to each split Ace the table never resplits them.
    EXPECT_FALSE(rules.houseRules.resplitAces);
    EXPECT_EQ(rules.houseRules.maxSplits, 4);
    EXPECT_EQ(rules.houseRules.sideBet, SideBetRule::Off);
    EXPECT_FALSE(rules.houseRules.doubleAnyNumberOfCards);
    EXPECT_FALSE(rules.houseRules.drawToSplitAces);
    EXPECT_FALSE(rules.houseRules.sixCardWin);
    EXPECT_FALSE(rules.houseRules.playerLosesTies);
    EXPECT_FALSE(rules.houseRules.blackjackAutoWin);
    EXPECT_TRUE(rules.houseRules.insurance);
}

TEST_P(ShippedPairTest, HouseRulesFileHoldsItsKeysInTheHouseOrder) {
    std::istringstream lines(
        test::readFile(std::filesystem::path(BRELVAN_SHIPPED_DATA) / GetParam().houseRules));
    std::vector<std::string> keys;
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos) {
            keys.push_back(line.substr(0, equals));
        }
    }
    const std::vector<std::string> order = {"SplitBase",
                                            "NumSplits",
                                            "DoubleDown",
                                            "DealerPeeks",
                                            "Surrender",
                                            "SideBet",
                                            "DoubleDownAfterSplit",
                                            "DoubleDownSoft",
                                            "DoubleDownAnyNumber",
                                            "HitSoft17",
                                            "ResplitAces",
                                            "DrawToSplitAce",
                                            "SixCardPlayerWin",
                                            "PlayerLosesTie",
                                            "PlayerBlackJackAutoWin",
                                            "DealerBlackJackAutoWin",
                                            "DealHoleCardFaceUp",
                                            "DealerNoHoleCard",
                                            "Insurance"};
    EXPECT_EQ(keys, order);
}

TEST_P(ShippedPairTest, StrategyMatchesThePublishedChartOnAll540DrillHands) {
    const auto file = std::filesystem::path(BRELVAN_SHIPPED_DATA) / GetParam().strategy;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    StrategyTables tables;
    ASSERT_EQ(readStrategyFile(file, tables).rejected, 0);
    const settings::Settings rules = loadHouseRules();
    const PublishedChart& chart = *GetParam().chart;

    // Each code's first play is the house's best play: a surrender code where the house
    // offers none would pass unseen if surrender were as impossible here as at its table.
    const AllowedPlays everything{.doubleDown = true, .split = true, .surrender = true};
    const bool houseSurrenders = rules.houseRules.surrender == SurrenderRule::Late;
    const AllowedPlays nothing{};
    const auto deck = createTableOrdered();
    ASSERT_EQ(deck.size(), 540u);
    for (const DrillHand& drill : deck) {
        Hand hand;
        hand.add(drill[0]);
        hand.add(drill[1]);
        const StrategyLookup lookup = lookUpHand(tables, hand, drill[2], rules.houseRules.splitBy);
        const int a = drill[0].value;
        const int b = drill[1].value;
        const int up = drill[2].value;
        const auto letterOf = [&lookup](const AllowedPlays& allowed) {
            return std::string(
                1, playLetter(recommendedPlay(lookup.code, playPossible(lookup.code, allowed))));
        };
        EXPECT_EQ(letterOf(everything), chartPlay(chart, a, b, up, houseSurrenders))
            << drill[0].name << "," << drill[1].name << " against " << drill[2].name;
        EXPECT_EQ(letterOf(nothing), chartHitOrStand(chart, a, b, up))
            << drill[0].name << "," << drill[1].name << " against " << drill[2].name
            << " when no double, split or surrender may be made";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPairTest, ::testing::ValuesIn(ShippedPairs),
                         [](const ::testing::TestParamInfo<ShippedPair>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.houseRules)) {
                                 if (c == '.') {
                                     break;
                                 }
                                 if (c != ' ') {
                                     name += c;
                                 }
                             }
                             return name;
                         });

// "Single Deck.KVS" is made for the default rules; its house-rules file names them.
TEST(ShippedStrategy, SingleDeckHouseRulesAreTheDefaultRules) {
    const test::FaultRecorder faults;
    const settings::Settings chosen = loadHouseRules("Single Deck.HRL");
    const settings::Settings defaults = loadHouseRules("");
    EXPECT_TRUE(faults.reports().empty());
    EXPECT_EQ(chosen.houseRules.splitBy, defaults.houseRules.splitBy);
    EXPECT_EQ(chosen.houseRules.maxSplits, defaults.houseRules.maxSplits);
    EXPECT_EQ(chosen.houseRules.doubleOn, defaults.houseRules.doubleOn);
    EXPECT_EQ(chosen.houseRules.dealerPeeks, defaults.houseRules.dealerPeeks);
    EXPECT_EQ(chosen.houseRules.surrender, defaults.houseRules.surrender);
    EXPECT_EQ(chosen.houseRules.sideBet, defaults.houseRules.sideBet);
    EXPECT_EQ(chosen.houseRules.doubleAfterSplit, defaults.houseRules.doubleAfterSplit);
    EXPECT_EQ(chosen.houseRules.doubleSoft, defaults.houseRules.doubleSoft);
    EXPECT_EQ(chosen.houseRules.doubleAnyNumberOfCards, defaults.houseRules.doubleAnyNumberOfCards);
    EXPECT_EQ(chosen.houseRules.dealerHitsSoft17, defaults.houseRules.dealerHitsSoft17);
    EXPECT_EQ(chosen.houseRules.resplitAces, defaults.houseRules.resplitAces);
    EXPECT_EQ(chosen.houseRules.drawToSplitAces, defaults.houseRules.drawToSplitAces);
    EXPECT_EQ(chosen.houseRules.insurance, defaults.houseRules.insurance);
}

TEST(DrillDeck, OrderOfTheOrderedDeck) {
    const auto deck = createTableOrdered();
    const auto names = [&deck](std::size_t position) {
        const DrillHand& hand = deck.at(position - 1);
        return hand[0].name + "," + hand[1].name + "/" + hand[2].name;
    };
    EXPECT_EQ(names(1), "2,2/Ace");
    EXPECT_EQ(names(2), "2,2/2");
    EXPECT_EQ(names(3), "2,2/3");
    EXPECT_EQ(names(11), "2,3/Ace");
    EXPECT_EQ(names(521), "10,10/Ace");
    EXPECT_EQ(names(540), "Ace,Ace/10");
}

} // namespace
} // namespace brelvan::training
