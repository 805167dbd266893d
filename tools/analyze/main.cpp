// brelvan-analyze: the exact expected value and the computed basic strategy of a house-rules
// file, as JSON on standard output.

#include "core/analysis/analyser.h"
#include "core/analysis/rules.h"
#include "core/rules/strategy_tables.h"
#include "core/settings/ini_file.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

using namespace brelvan;

namespace {

int usage() {
    std::cerr << "usage: brelvan-analyze --rules FILE.HRL --decks N [--bet UNITS]\n"
                 "  --bet: settle in whole units as the table does for a bet of that size\n";
    return 2;
}

std::string jsonText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// A table as ten rows of ten stored codes, an empty cell as "".
void printTable(const char* name, const StrategyTables& tables, StrategyTable table, bool last) {
    std::cout << "  \"" << name << "\": [\n";
    for (int row = 1; row <= 10; ++row) {
        std::cout << "    [";
        for (int column = 1; column <= 10; ++column) {
            const StrategyCell& cell = tables.cell(table, cellIndex(row, column));
            std::cout << jsonText(cell ? storedCode(*cell) : "") << (column < 10 ? ", " : "");
        }
        std::cout << "]" << (row < 10 ? ",\n" : "\n");
    }
    std::cout << "  ]" << (last ? "\n" : ",\n");
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path rulesFile;
    int decks = 0;
    int bet = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--rules") {
            rulesFile = argv[i + 1];
        } else if (option == "--decks" || option == "--bet") {
            try {
                (option == "--decks" ? decks : bet) = std::stoi(argv[i + 1]);
            } catch (const std::exception&) {
                return usage();
            }
        } else {
            return usage();
        }
    }
    if ((argc != 5 && argc != 7) || rulesFile.empty()) {
        return usage();
    }
    if (!std::filesystem::is_regular_file(rulesFile)) {
        std::cerr << "brelvan-analyze: no such house-rules file: " << rulesFile.string() << "\n";
        return 1;
    }

    analysis::Rules rules;
    try {
        HouseRules house;
        analysis::readHouseRules(settings::IniFile(rulesFile), house);
        rules = analysis::rulesFor(house, decks);
        if (argc == 7) {
            analysis::roundPayoutsForBet(rules, bet);
        }
    } catch (const std::exception& error) {
        std::cerr << "brelvan-analyze: " << rulesFile.string() << ": " << error.what() << "\n";
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const auto result = analysis::analyse(rules);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    char figure[64];
    std::cout << "{\n";
    std::snprintf(figure, sizeof figure, "%.6f", result->evBasicPercent);
    std::cout << "  \"ev_basic_percent\": " << figure << ",\n";
    std::snprintf(figure, sizeof figure, "%.6f", result->evCompositionPercent);
    std::cout << "  \"ev_composition_percent\": " << figure << ",\n";
    printTable("hard", result->strategy, StrategyTable::Hard, false);
    printTable("soft", result->strategy, StrategyTable::Soft, false);
    printTable("pairs", result->strategy, StrategyTable::Pairs, false);
    std::cout << "  \"notes\": [";
    for (std::size_t i = 0; i < result->notes.size(); ++i) {
        std::cout << (i ? ", " : "") << jsonText(result->notes[i]);
    }
    std::cout << "],\n";
    if (result->leftOut) {
        std::snprintf(figure, sizeof figure, "%.4f", result->leftOut->effectPercent);
        std::cout << "  \"left_out_percent\": " << figure << ",\n";
        std::snprintf(figure, sizeof figure, "%.4f", result->leftOut->standardErrorPercent);
        std::cout << "  \"left_out_standard_error_percent\": " << figure << ",\n";
    }
    std::snprintf(figure, sizeof figure, "%.3f", took.count());
    std::cout << "  \"seconds\": " << figure << "\n}\n";
    return 0;
}
