#include "core/counting/counting_system.h"

#include "core/model/rounding.h"
#include "core/settings/file_ops.h"
#include "core/settings/store_problems.h"
#include "core/settings/stored_names.h"
#include "core/util/text.h"

#include <optional>

namespace brelvan::counting {

namespace {

constexpr const char* Section = "System";
// The value of one key's text, or nothing when it lies outside -limit..limit.
std::optional<std::int16_t> valueWithin(const std::string& stored, int limit) {
    const double value = text::leadingNumber(stored);
    // Checked before rounding, so that a huge number never reaches the conversion.
    const bool near = value >= -limit - 1 && value <= limit + 1;
    const std::int32_t whole = near ? roundHalfEven(value) : 0;
    if (!near || whole < -limit || whole > limit) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

// Whether a text starts with a number of its own, rather than reading 0 for lack of one.
bool holdsNumber(std::string_view stored) {
    std::string_view s = text::trim(stored);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        s.remove_prefix(1);
    }
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
    }
    return !s.empty() && s.front() >= '0' && s.front() <= '9';
}

void tell(const std::filesystem::path& file, const std::string& what) {
    settings::reportStoreProblem({file, settings::StoreProblem::Kind::BadContents, what});
}

} // namespace

bool readCountingSystem(const std::filesystem::path& file, CountingSystem& system) {
    // Every value from one version of the file, read once.
    const settings::SettingsSnapshot store = settings::IniFile(file).snapshot();
    int numbers = 0;
    const auto read = [&](const std::string& key, int limit, std::int16_t& field) {
        const std::string stored = store.getSetting(Section, key);
        numbers += holdsNumber(stored) ? 1 : 0;
        const auto value = valueWithin(stored, limit);
        if (!value) {
            tell(file, key + "=" + stored + " is out of range (" + std::to_string(-limit) + " to " +
                           std::to_string(limit) + "); it and the values after it are not read.");
            return false;
        }
        field = *value;
        return true;
    };
    if (!read("StartCount", CountingSystem::StartCountLimit, system.startCount)) {
        return false;
    }
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        if (!read(std::to_string(cardValue), CountingSystem::CardValueLimit,
                  system.values[static_cast<std::size_t>(cardValue)])) {
            return false;
        }
    }
    if (numbers == 0) {
        tell(file, settings::fileExists(file)
                       ? "None of its values could be read (StartCount and 1 to 10 in the "
                         "section System): it holds no counting system, and counting with it "
                         "counts nothing."
                       : "The file does not exist: counting with it counts nothing.");
    }
    return true;
}

LoadResult loadCountingSystem(const std::filesystem::path& file, CountingSystem& system,
                              settings::Settings& rules) {
    rules.selections.countingSystemFile = file;
    if (file.empty() || !file.has_filename()) {
        rules.selections.countingMode = false;
        return LoadResult::NoFile;
    }
    return readCountingSystem(file, system) ? LoadResult::Loaded : LoadResult::Stopped;
}

bool writeCountingSystem(const std::filesystem::path& file, const CountingSystem& system) {
    // One write of every value, so that a kill leaves the old system or the new one.
    settings::SettingChanges entries = {{"StartCount", system.startCount}};
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        entries.push_back(
            {std::to_string(cardValue), system.values[static_cast<std::size_t>(cardValue)]});
    }
    return settings::IniFile(file).saveSettings(Section, entries);
}

std::string useCountingSystem(const CountingSystem& system, CountState& count,
                              settings::Settings& rules, const settings::IniFile& mainStore) {
    rules.selections.countingMode = true;
    count.startCount = system.startCount;
    count.values = system.values;
    count.runningCount = count.startCount;
    // The mode and its file in one write.
    mainStore.saveSettings(
        settings::sections::Options,
        {{settings::keys::CountingMode, true},
         {settings::keys::CountingSystem,
          "\\DATA\\" + settings::fileBaseName(rules.selections.countingSystemFile.string()) +
              ".KVC"}});
    if (rules.options.errorLogging) {
        return "Error Logging";
    }
    return rules.selections.trainingMode ? "Basic/Counting" : "Counting";
}

std::string stopCounting(CountState& count, settings::Settings& rules,
                         const settings::IniFile& mainStore) {
    count.runningCount = 0;
    rules.selections.countingMode = false;
    rules.selections.countingSystemFile.clear();
    count.startCount = 0;
    mainStore.saveSetting(settings::sections::Options, settings::keys::CountingMode, false);
    count.values = {};
    if (rules.options.errorLogging) {
        return "Error Logging";
    }
    return rules.selections.trainingMode ? "Basic" : "OFF";
}

} // namespace brelvan::counting
