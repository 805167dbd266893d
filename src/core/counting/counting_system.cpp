#include "core/counting/counting_system.h"

#include "core/model/rounding.h"
#include "core/settings/file_ops.h"
#include "core/shell/fault.h"
#include "core/util/text.h"

#include <optional>

namespace brelvan::counting {

namespace {

constexpr const char* Section = "System";
constexpr const char* LoadTag = "frmCardCounting.LoadCountingSystem";

// The value of one key, or nothing when it lies outside -limit..limit (reported).
std::optional<std::int16_t> readValue(const settings::SettingsSnapshot& file,
                                      const std::string& key, int limit) {
    const double value = text::leadingNumber(file.GetSetting(Section, key));
    // Checked before rounding, so that a huge number never reaches the conversion.
    const bool near = value >= -limit - 1 && value <= limit + 1;
    const std::int32_t whole = near ? roundHalfEven(value) : 0;
    if (!near || whole < -limit || whole > limit) {
        ReportFault(LoadTag, fault_code::InvalidPropertyValue,
                    "Invalid property value: " + key + " must lie between " +
                        std::to_string(-limit) + " and " + std::to_string(limit));
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

} // namespace

bool ReadCountingSystem(const std::filesystem::path& file, CountingSystem& system) {
    const settings::SettingsSnapshot store = settings::CIniManager(file).snapshot();
    const auto start = readValue(store, "StartCount", CountingSystem::StartCountLimit);
    if (!start) {
        return false;
    }
    system.StartCount = *start;
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        const auto value =
            readValue(store, std::to_string(cardValue), CountingSystem::CardValueLimit);
        if (!value) {
            return false;
        }
        system.values[static_cast<std::size_t>(cardValue)] = *value;
    }
    return true;
}

LoadResult LoadCountingSystem(const std::filesystem::path& file, CountingSystem& system,
                              settings::RulesAndOptions& rules) {
    rules.CountingSystem = file;
    if (file.empty() || !file.has_filename()) {
        rules.CountingMode = false;
        return LoadResult::NoFile;
    }
    return ReadCountingSystem(file, system) ? LoadResult::Loaded : LoadResult::Stopped;
}

bool WriteCountingSystem(const std::filesystem::path& file, const CountingSystem& system) {
    // One write of every value, so that a kill leaves the old system or the new one.
    settings::SettingChanges entries = {{"StartCount", system.StartCount}};
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        entries.push_back(
            {std::to_string(cardValue), system.values[static_cast<std::size_t>(cardValue)]});
    }
    return settings::CIniManager(file).SaveSettings(Section, entries);
}

std::string UseCountingSystem(const CountingSystem& system, CountState& count,
                              settings::RulesAndOptions& rules,
                              const settings::CIniManager& mainStore) {
    rules.CountingMode = true;
    count.StartCount = system.StartCount;
    count.values = system.values;
    count.RunningCount = count.StartCount;
    // The mode and its file in one write.
    mainStore.SaveSettings(
        "Options", {{"CountingMode", true},
                    {"CountingSystem",
                     "\\DATA\\" + settings::FileBaseName(rules.CountingSystem.string()) + ".KVC"}});
    if (rules.LoggingMode) {
        return "Error Logging";
    }
    return rules.TrainingMode ? "Basic/Counting" : "Counting";
}

std::string StopCounting(CountState& count, settings::RulesAndOptions& rules,
                         const settings::CIniManager& mainStore) {
    count.RunningCount = 0;
    rules.CountingMode = false;
    rules.CountingSystem.clear();
    count.StartCount = 0;
    mainStore.SaveSetting("Options", "CountingMode", false);
    count.values = {};
    if (rules.LoggingMode) {
        return "Error Logging";
    }
    return rules.TrainingMode ? "Basic" : "OFF";
}

} // namespace brelvan::counting
