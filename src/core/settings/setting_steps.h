#pragma once

#include "core/settings/ini_manager.h"
#include "core/shell/fault.h"
#include "core/util/text.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace brelvan::settings {

// Runs each step of reading settings on its own: a step that faults is reported and the next one
// runs. Values out of their range are collected and reported together once loading is done, so that
// a damaged file gives one report, not one per key.
class SettingSteps {
public:
    explicit SettingSteps(std::string_view faultTag)
        : faultTag_(faultTag) {}

    template <class Body> void operator()(Body&& body) {
        try {
            body();
        } catch (const std::exception& error) {
            ReportFault(faultTag_, error);
        }
    }

    void int16(const CIniManager& store, const char* section, const char* key, int fallback,
               std::int16_t& field) {
        (*this)([&] { field = text::toInt16(store.GetSetting(section, key, fallback)); });
    }

    // A whole number from `low` to `high`; anything else is noted and gives the default.
    template <class Int>
    void ranged(const CIniManager& store, const char* section, const char* key, int fallback,
                int low, int high, Int& field) {
        (*this)([&] {
            const std::int32_t value = text::toInt32(store.GetSetting(section, key, fallback));
            if (value < low || value > high) {
                outOfRange(key, value, fallback);
                field = static_cast<Int>(fallback);
                return;
            }
            field = static_cast<Int>(value);
        });
    }

    // A check box stored as 0 or 1.
    void flag(const CIniManager& store, const char* section, const char* key, bool fallback,
              bool& field) {
        std::int16_t value = fallback ? 1 : 0;
        ranged(store, section, key, fallback ? 1 : 0, 0, 1, value);
        field = value == 1;
    }

    // One of an option group's stored numbers, each a value of `Enum`.
    template <class Enum>
    void choice(const CIniManager& store, const char* section, const char* key, Enum fallback,
                Enum first, Enum last, Enum& field) {
        std::int16_t value = static_cast<std::int16_t>(fallback);
        ranged(store, section, key, static_cast<int>(fallback), static_cast<int>(first),
               static_cast<int>(last), value);
        field = static_cast<Enum>(value);
    }

    void outOfRange(const char* key, std::int32_t value, int fallback) {
        problems_ += std::string(problems_.empty() ? "" : "\n") + key + "=" +
                     std::to_string(value) + " is out of range; " + std::to_string(fallback) +
                     " is used instead.";
    }

    // Reports every value that was out of range, in one report.
    void reportProblems() {
        if (!problems_.empty()) {
            ReportFault(faultTag_, Fault(fault_code::InvalidCall, problems_));
            problems_.clear();
        }
    }

private:
    std::string_view faultTag_;
    std::string problems_;
};

} // namespace brelvan::settings
