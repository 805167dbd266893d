#include "core/counting/counting_system.h"
#include "core/settings/file_ops.h"
#include "fault_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace brelvan::counting {
namespace {

const std::filesystem::path ShippedData = BRELVAN_SHIPPED_DATA;

// The count after a whole deck: four cards of each value, sixteen tens.
int countOfOneDeck(const CountingSystem& system) {
    int sum = 16 * system.values[10];
    for (std::size_t value = 1; value <= 9; ++value) {
        sum += 4 * system.values[value];
    }
    return sum;
}

CountingSystem readShipped(const std::string& name) {
    test::FaultRecorder faults;
    CountingSystem system;
    EXPECT_TRUE(readCountingSystem(ShippedData / (name + ".KVC"), system)) << name;
    EXPECT_TRUE(faults.reports().empty()) << name;
    return system;
}

TEST(ShippedSystemsTest, BalancedSystemsEndAFullDeckAtZeroFromZero) {
    for (const char* name : {"Hi-Lo", "Hi-Opt I", "Hi-Opt II", "Omega II", "Zen Count"}) {
        const CountingSystem system = readShipped(name);
        EXPECT_EQ(countOfOneDeck(system), 0) << name;
        EXPECT_EQ(system.startCount, 0) << name;
    }
}

TEST(ShippedSystemsTest, KnockOutGainsFourADeckAndStartsSoThatAShoeEndsAtFour) {
    const std::map<std::string, int> startByFile = {{"KO 1 Deck", 0},
                                                    {"KO 2 Decks", -4},
                                                    {"KO 4 Decks", -12},
                                                    {"KO 6 Decks", -20},
                                                    {"KO 8 Decks", -28}};
    for (const auto& [name, start] : startByFile) {
        const CountingSystem system = readShipped(name);
        EXPECT_EQ(countOfOneDeck(system), 4) << name;
        EXPECT_EQ(system.startCount, start) << name;
    }
}

TEST(ShippedSystemsTest, HiLoHasItsPublishedValues) {
    const CountingSystem system = readShipped("Hi-Lo");
    const std::array<std::int16_t, 11> expected = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    EXPECT_EQ(system.values, expected);
}

TEST(ShippedSystemsTest, EveryShippedSystemIsTested) {
    EXPECT_EQ(settings::listFiles(ShippedData, "*.KVC").size(), 10u);
}

} // namespace
} // namespace brelvan::counting
