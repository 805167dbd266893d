/*
 * Tests the reading and writing of strategy files. Tables are filled through setCell, written with
 * writeStrategyFile, read back into a fresh StrategyTables with readStrategyFile, and compared
 * cell by cell. Other tests check the section order and line endings of the written text. They
 * also check that a missing file or key reads as Stand and that values naming no play are counted
 * in the rejected field. The last test checks that loadStrategy reports an unusable file as one
 * BadContents store problem and never as a fault.
 */
#include "core/training/strategy_file.h"
#include "fault_recorder.h"
#include "store_problem_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace brelvan::training {
namespace {

using test::TempFolder;

// These are the three tables that every round-trip loop walks, each holding StrategyCells cells
// numbered from 1.
constexpr StrategyTable AllTables[] = {StrategyTable::Hard, StrategyTable::Soft,
                                       StrategyTable::Pairs};

TEST(StrategyFile, SaveStopAndReopenGiveTheSame300Codes) {
    TempFolder folder;
    StrategyTables saved;
    int n = 0;
    for (StrategyTable table : AllTables) {
        for (int k = 1; k <= StrategyCells; ++k) {
            // n runs across every cell of all three tables, and n % 8 cycles through the first
            // eight entries of StrategyCodes. Neighbouring cells therefore differ and each code is
            // written many times, across the 300 cells the test name counts.
            saved.setCell(table, k, StrategyCodes[static_cast<std::size_t>(n++ % 8)]);
        }
    }
    const auto file = folder / "Mine.KVS";
    ASSERT_TRUE(writeStrategyFile(file, saved));

    StrategyTables reopened;
    // A clean round trip must reject no value at all.
    EXPECT_EQ(readStrategyFile(file, reopened).rejected, 0);
    for (StrategyTable table : AllTables) {
        for (int k = 1; k <= StrategyCells; ++k) {
            EXPECT_EQ(reopened.cell(table, k), saved.cell(table, k)) << k;
        }
    }
}

TEST(StrategyFile, SectionsAreWrittenSoftPairsHard) {
    TempFolder folder;
    StrategyTables tables;
    tables.setCell(StrategyTable::Hard, 1, StrategyCode::Hit);
    // Only Hard 1 is set and every other cell stays empty, which lets the test see how empty cells
    // are written.
    writeStrategyFile(folder / "Order.KVS", tables);
    const std::string text = folder.read("Order.KVS");
    EXPECT_LT(text.find("[Soft]"), text.find("[Pairs]"));
    EXPECT_LT(text.find("[Pairs]"), text.find("[Hard]"));
    // Lines end in CRLF, and a set cell is written as its number, '=' and its code.
    EXPECT_NE(text.find("[Hard]\r\n1=H\r\n"), std::string::npos) << text.substr(0, 40);
    EXPECT_NE(text.find("[Soft]\r\n1=\r\n"), std::string::npos) << "an empty cell, an empty value";
}

TEST(StrategyFile, MissingKeysAndFileReadAsStand) {
    TempFolder folder;
    StrategyTables tables;
    tables.setCell(StrategyTable::Soft, 5, StrategyCode::DoubleElseHit);
    // A missing file still resets the cell set to DoubleElseHit above, so a read replaces the
    // whole table rather than merging into it.
    readStrategyFile(folder / "None.KVS", tables);
    EXPECT_EQ(tables.cell(StrategyTable::Soft, 5), StrategyCode::Stand);

    // This text uses bare LF endings, which the reader must also accept. Hard 2 has an empty
    // value, and the Soft and Pairs sections are absent altogether.
    folder.write("Part.KVS", "[Hard]\n1=H\n2=\n");
    readStrategyFile(folder / "Part.KVS", tables);
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 1), StrategyCode::Hit);
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 2), StrategyCode::Stand);
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 1), StrategyCode::Stand);
}

TEST(StrategyFile, ValuesThatAreNoPlayAreCountedAndReadAsStand) {
    TempFolder folder;
    // Exactly three values are rejected: "Zz", lowercase "h" (so codes are matched
    // case-sensitively) and "Split". "Ph" is accepted as SplitElseHit.
    folder.write("Bad.KVS", "[Pairs]\n1=Ph\n2=Zz\n3=h\n[Hard]\n100=Split\n");
    StrategyTables tables;
    EXPECT_EQ(readStrategyFile(folder / "Bad.KVS", tables).rejected, 3);
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 1), StrategyCode::SplitElseHit);
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 2), StrategyCode::Stand);
    EXPECT_EQ(tables.cell(StrategyTable::Pairs, 3), StrategyCode::Stand);
    EXPECT_EQ(tables.cell(StrategyTable::Hard, 100), StrategyCode::Stand);
}

// The strategy in use is told of in plain words when it cannot be used as it is: cells that
// hold no play, or nothing to read at all (a missing, empty, garbage or foreign file), instead
// of training with Stand everywhere without a word.
TEST(StrategyFile, AStrategyThatCannotBeUsedIsToldWithItsFile) {
    struct Case {
        const char* name;
        const char* contents; // nullptr: no file
        const char* told;     // nullptr: nothing to tell
    };
    // In the Foreign case the key lines are readable but sit under a section that is no table, so
    // it counts as having no cells read at all.
    const Case cases[] = {
        {"Good.KVS", "[Hard]\r\n1=H\r\n", nullptr},
        {"Bad.KVS", "[Pairs]\r\n1=Ph\r\n2=Zz\r\n", "1 cell holds none of the plays S, H, Ds,"},
        {"Empty.KVS", "", "None of its cells could be read"},
        {"Garbage.KVS", "\x01\x02 zz\r\n[[[\r\n", "None of its cells could be read"},
        {"Foreign.KVS", "[System]\r\nStartCount=0\r\n2=1\r\n", "None of its cells could be read"},
        {"Gone.KVS", nullptr, "The file does not exist"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorders are made afresh for each case, so each one sees only what loadStrategy
        // reported for that file.
        test::FaultRecorder faults;
        test::StoreProblemRecorder problems;
        if (c.contents) {
            folder.write(c.name, c.contents);
        }
        StrategyTables tables;
        loadStrategy(folder / c.name, tables);
        // No case, not even the missing file, may raise a fault; trouble is told only as a store
        // problem.
        EXPECT_TRUE(faults.reports().empty());
        if (!c.told) {
            EXPECT_TRUE(problems.problems().empty());
            continue;
        }
        ASSERT_EQ(problems.problems().size(), 1u);
        EXPECT_EQ(problems.problems()[0].file, folder / c.name);
        EXPECT_EQ(problems.problems()[0].kind, settings::StoreProblem::Kind::BadContents);
        // rfind from position 0 checks only that the reason starts with the expected words,
        // leaving the rest of the message free.
        EXPECT_EQ(problems.problems()[0].reason.rfind(c.told, 0), 0u)
            << problems.problems()[0].reason;
    }
}

} // namespace
} // namespace brelvan::training
