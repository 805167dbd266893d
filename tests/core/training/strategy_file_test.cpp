#include "core/training/strategy_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::training {
namespace {

using test::TempFolder;

constexpr StrategyTable AllTables[] = {StrategyTable::Hard, StrategyTable::Soft,
                                       StrategyTable::Pairs};

TEST(StrategyFile, SaveStopAndReopenGiveTheSame300Codes) {
    TempFolder folder;
    StrategyTables saved;
    int n = 0;
    for (StrategyTable table : AllTables) {
        for (int k = 1; k <= StrategyCells; ++k) {
            saved.setCell(table, k, std::string(PlayCodes[static_cast<std::size_t>(n++ % 8)]));
        }
    }
    const auto file = folder / "Mine.KVS";
    ASSERT_TRUE(writeStrategyFile(file, saved));

    StrategyTables reopened;
    EXPECT_EQ(readStrategyFile(file, reopened), 0);
    for (StrategyTable table : AllTables) {
        for (int k = 1; k <= StrategyCells; ++k) {
            EXPECT_EQ(reopened.cell(table, k), saved.cell(table, k)) << k;
        }
    }
}

TEST(StrategyFile, SectionsAreWrittenSoftPairsHard) {
    TempFolder folder;
    StrategyTables tables;
    tables.setCell(StrategyTable::Hard, 1, "H");
    writeStrategyFile(folder / "Order.KVS", tables);
    const std::string text = folder.read("Order.KVS");
    EXPECT_LT(text.find("[Soft]"), text.find("[Pairs]"));
    EXPECT_LT(text.find("[Pairs]"), text.find("[Hard]"));
    EXPECT_NE(text.find("[Hard]\r\n1=H\r\n"), std::string::npos) << text.substr(0, 40);
    EXPECT_NE(text.find("[Soft]\r\n1=\r\n"), std::string::npos) << "an empty cell, an empty value";
}

TEST(StrategyFile, MissingKeysAndFileReadAsStand) {
    TempFolder folder;
    StrategyTables tables;
    tables.setCell(StrategyTable::Soft, 5, "Dh");
    readStrategyFile(folder / "None.KVS", tables);
    EXPECT_EQ(tables.cell(StrategyTable::Soft, 5), "S");

    folder.write("Part.KVS", "[Hard]\n1=H\n2=\n");
    readStrategyFile(folder / "Part.KVS", tables);
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 1), "H");
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 2), "S");
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 1), "S");
}

TEST(StrategyFile, ValuesThatAreNoPlayAreCountedAndReadAsStand) {
    TempFolder folder;
    folder.write("Bad.KVS", "[Pairs]\n1=Ph\n2=Zz\n3=h\n[Hard]\n100=Split\n");
    StrategyTables tables;
    EXPECT_EQ(readStrategyFile(folder / "Bad.KVS", tables), 3);
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 1), "Ph");
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 2), "S");
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 3), "S");
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 100), "S");
}

} // namespace
} // namespace brelvan::training
