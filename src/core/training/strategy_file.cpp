#include "core/training/strategy_file.h"

#include "core/settings/ini_manager.h"
#include "core/shell/fault.h"

#include <array>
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

int readStrategyFile(const std::filesystem::path& file, StrategyTables& tables) {
    // All 300 cells from one version of the file, read once.
    const settings::SettingsSnapshot ini = settings::CIniManager(file).snapshot();
    int rejected = 0;
    for (const auto& [section, table] : Sections) {
        for (int k = 1; k <= StrategyCells; ++k) {
            std::string code = ini.GetSetting(section, std::to_string(k), "S");
            if (code.empty()) {
                code = "S";
            } else if (!isPlayCode(code)) {
                ++rejected;
                code = "S";
            }
            tables.setCell(table, k, std::move(code));
        }
    }
    return rejected;
}

void LoadStrategy(const std::filesystem::path& file, StrategyTables& tables) {
    if (const int rejected = readStrategyFile(file, tables); rejected > 0) {
        ReportFault("frmStrategy.LoadStrategy", fault_code::TypeMismatch,
                    std::to_string(rejected) + " cells of " + file.filename().string() +
                        " hold no play; they read as Stand");
    }
}

bool writeStrategyFile(const std::filesystem::path& file, const StrategyTables& tables) {
    // One write of all three sections, so that a kill leaves the old strategy or the new one.
    std::vector<settings::SectionChanges> sections;
    for (const auto& [section, table] : Sections) {
        settings::SettingChanges& entries = sections.emplace_back(section).entries;
        for (int k = 1; k <= StrategyCells; ++k) {
            entries.push_back({std::to_string(k), tables.cell(table, k)});
        }
    }
    return settings::CIniManager(file).SaveSections(sections);
}

} // namespace brelvan::training
