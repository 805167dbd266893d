#pragma once

#include "core/settings/ini_file.h"
#include "core/settings/store_problems.h"
#include "core/shell/fault.h"
#include "core/util/text.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelvan::settings {

// Runs each step of reading settings on its own: a step that faults is reported and the next one
// runs. Values a file holds that cannot be used (out of their range, or not a number where one
// belongs) are collected per file and told once loading is done, one message per file naming
// every such key, so that a damaged file gives one message, not one per key.
class SettingSteps {
public:
    explicit SettingSteps(std::string_view faultTag)
        : faultTag_(faultTag) {}

    template <class Body> void operator()(Body&& body) {
        try {
            body();
        } catch (const std::exception& error) {
            reportFault(faultTag_, error);
        }
    }

    // A whole number of 16 bits; anything else is noted and gives the default.
    void int16(const IniFile& store, const char* section, const char* key, int fallback,
               std::int16_t& field) {
        ranged(store, section, key, fallback, std::numeric_limits<std::int16_t>::min(),
               std::numeric_limits<std::int16_t>::max(), field);
    }

    // A whole number from `low` to `high`; anything else is noted and gives the default.
    template <class Int>
    void ranged(const IniFile& store, const char* section, const char* key, int fallback, int low,
                int high, Int& field) {
        (*this)([&] {
            const std::string stored = store.getSetting(section, key, fallback);
            std::int32_t value = 0;
            try {
                value = text::toInt32(stored);
            } catch (const Fault&) {
                note(store, std::string(key) + "=" + stored + " is not a whole number; " +
                                std::to_string(fallback) + " is used instead.");
                field = static_cast<Int>(fallback);
                return;
            }
            if (value < low || value > high) {
                outOfRange(store, key, value, fallback, low, high);
                field = static_cast<Int>(fallback);
                return;
            }
            field = static_cast<Int>(value);
        });
    }

    // A mode stored as "True"/"False" (or a number: 0 is false); anything else is noted and
    // gives the default.
    void trueFalse(const IniFile& store, const char* section, const char* key, bool fallback,
                   bool& field) {
        (*this)([&] {
            const std::string stored = store.getSetting(section, key, fallback);
            try {
                field = text::toBoolean(stored);
            } catch (const Fault&) {
                note(store, std::string(key) + "=" + stored + " is neither True nor False; " +
                                (fallback ? "True" : "False") + " is used instead.");
                field = fallback;
            }
        });
    }

    // A check box stored as 0 or 1.
    void flag(const IniFile& store, const char* section, const char* key, bool fallback,
              bool& field) {
        std::int16_t value = fallback ? 1 : 0;
        ranged(store, section, key, fallback ? 1 : 0, 0, 1, value);
        field = value == 1;
    }

    // One of an option group's stored numbers, each a value of `Enum`.
    template <class Enum>
    void choice(const IniFile& store, const char* section, const char* key, Enum fallback,
                Enum first, Enum last, Enum& field) {
        auto value = static_cast<std::int16_t>(fallback);
        ranged(store, section, key, static_cast<int>(fallback), static_cast<int>(first),
               static_cast<int>(last), value);
        field = static_cast<Enum>(value);
    }

    void outOfRange(const IniFile& store, const char* key, std::int32_t value, int fallback,
                    int low, int high) {
        note(store, std::string(key) + "=" + std::to_string(value) + " is out of range (" +
                        std::to_string(low) + " to " + std::to_string(high) + "); " +
                        std::to_string(fallback) + " is used instead.");
    }

    // One thing `store`'s file holds that cannot be used, and what is used instead.
    void note(const IniFile& store, const std::string& line) {
        for (auto& [file, lines] : problems_) {
            if (file == store.path()) {
                lines += "\n" + line;
                return;
            }
        }
        problems_.emplace_back(store.path(), line);
    }

    // Tells, for each file, every value that could not be used, in one message.
    void reportProblems() {
        for (const auto& [file, lines] : problems_) {
            reportStoreProblem({file, StoreProblem::Kind::BadContents, lines});
        }
        problems_.clear();
    }

private:
    std::string_view faultTag_;
    std::vector<std::pair<std::filesystem::path, std::string>> problems_;
};

} // namespace brelvan::settings
