/*
 * Reads and writes a basic strategy as a settings file whose Soft, Pairs and Hard sections each
 * key cells 1 to 100. readStrategyFile fills every cell of the tables and counts good and bad
 * values. loadStrategy calls it and turns the counts into at most one store problem for the user.
 * writeStrategyFile saves all three sections in a single call, and Sections fixes the order that
 * both reading and writing walk.
 */
#include "core/training/strategy_file.h"

#include "core/settings/file_ops.h"
#include "core/settings/ini_file.h"
#include "core/settings/store_problems.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brelvan::training {

namespace {

// The order the file holds its sections in.
constexpr std::array<std::pair<const char*, StrategyTable>, 3> Sections = {{
    {"Soft", StrategyTable::Soft},
    {"Pairs", StrategyTable::Pairs},
    {"Hard", StrategyTable::Hard},
}};

} // namespace

// Every one of the 300 cells is set, so nothing from an earlier strategy survives in the tables;
// the counts only tell the caller what the file held.
StrategyFileRead readStrategyFile(const std::filesystem::path& file, StrategyTables& tables) {
    // All 300 cells from one version of the file, read once.
    const settings::SettingsSnapshot ini = settings::IniFile(file).snapshot();
    StrategyFileRead read;
    for (const auto& [section, table] : Sections) {
        for (int k = 1; k <= StrategyCells; ++k) {
            const std::string text = ini.getSetting(section, std::to_string(k));
            const std::optional<StrategyCode> code = strategyCodeNamed(text);
            // An empty or missing value counts as neither a play nor a rejection, so a file of
            // blanks returns 0 plays and 0 rejected.
            if (code) {
                ++read.plays;
            } else if (!text.empty()) {
                ++read.rejected;
            }
            // A rejected or empty value is stored as Stand rather than leaving the cell's old
            // code.
            tables.setCell(table, k, code.value_or(StrategyCode::Stand));
        }
    }
    return read;
}

void loadStrategy(const std::filesystem::path& file, StrategyTables& tables) {
    const StrategyFileRead read = readStrategyFile(file, tables);
    std::string problem;
    // Rejected cells take precedence: the no-play messages are chosen only when no cell held any
    // text at all.
    if (read.rejected > 0) {
        std::string codes;
        for (const StrategyCode code : StrategyCodes) {
            codes += (codes.empty() ? "" : ", ") + std::string(storedCode(code));
        }
        // For example, 3 rejected cells give "3 cells hold none of the plays <every stored code,
        // comma separated>; they read as Stand."
        problem = std::to_string(read.rejected) +
                  (read.rejected == 1 ? " cell holds none of the plays " + codes + "; it reads"
                                      : " cells hold none of the plays " + codes + "; they read") +
                  " as Stand.";
    } else if (read.plays == 0) {
        // With no play and no rejection, the file is either absent or holds no usable key;
        // fileExists tells the two apart.
        problem = settings::fileExists(file)
                      ? "None of its cells could be read (1 to 100 in the sections Soft, Pairs "
                        "and Hard): it holds no basic strategy, and Training Mode with it "
                        "advises Stand everywhere."
                      : "The file does not exist: Training Mode with it advises Stand "
                        "everywhere.";
    }
    // A file with at least one play and no rejected cell reports nothing.
    if (!problem.empty()) {
        settings::reportStoreProblem(
            {file, settings::StoreProblem::Kind::BadContents, std::move(problem)});
    }
}

bool writeStrategyFile(const std::filesystem::path& file, const StrategyTables& tables) {
    // One write of all three sections, so that a kill leaves the old strategy or the new one.
    std::vector<settings::SectionChanges> sections;
    for (const auto& [section, table] : Sections) {
        settings::SettingChanges& entries =
            sections.emplace_back(settings::SectionChanges{section, {}}).entries;
        for (int k = 1; k <= StrategyCells; ++k) {
            const StrategyCell& cell = tables.cell(table, k);
            // An empty cell is written as an empty value, which readStrategyFile reads back as
            // Stand without counting it as rejected.
            entries.push_back({std::to_string(k), cell ? std::string(storedCode(*cell)) : ""});
        }
    }
    // The result is whatever saveSections reports for the whole batch of three sections.
    return settings::IniFile(file).saveSections(sections);
}

} // namespace brelvan::training
