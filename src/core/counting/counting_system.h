#pragma once

#include "core/counting/count_state.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace brelvan::counting {

// A counting system as its file holds it: the count a fresh shoe starts at and the value of
// each card by its blackjack value 1 (Ace) to 10.
struct CountingSystem {
    static constexpr int StartCountLimit = 99;
    static constexpr int CardValueLimit = 10;

    std::int16_t startCount = 0;
    std::array<std::int16_t, 11> values{}; // [0] unused

    bool operator==(const CountingSystem&) const = default;
};

// Reads a ".KVC" file key by key into `system`: "StartCount", then "1" to "10". A missing key
// or an empty value reads 0; a value is the number its text starts with, rounded half to even.
// A value out of its range (-99..99 for the start count, -10..10 for a card) stops the reading
// there: the values read before it are kept and the rest of `system` is left as it was. That,
// and a file of which no value could be read (missing, empty or another kind of file), is told
// to the user in plain words naming the file. False when it stopped early.
bool readCountingSystem(const std::filesystem::path& file, CountingSystem& system);

enum class LoadResult { NoFile, Loaded, Stopped };

// Makes `file` the current counting-system file and reads it into `system`. No file (an empty
// path, or one naming a folder) switches Counting Mode off for the rest of the run, writing
// nothing, and leaves `system` alone. Stopped: a value was out of range (see above).
LoadResult loadCountingSystem(const std::filesystem::path& file, CountingSystem& system,
                              settings::Settings& rules);

// Writes "StartCount", then "1" to "10", in section "System". False when a write failed.
bool writeCountingSystem(const std::filesystem::path& file, const CountingSystem& system);

// Switches Counting Mode on with the system's values: the count starts again from its start
// count, and the main settings remember the file (by its name in the Data folder). Returns the
// Training line's new text.
std::string useCountingSystem(const CountingSystem& system, CountState& count,
                              settings::Settings& rules, const settings::IniFile& mainStore);

// Switches Counting Mode off and forgets the current file; the stored file name stays for a
// later start. Returns the Training line's new text.
std::string stopCounting(CountState& count, settings::Settings& rules,
                         const settings::IniFile& mainStore);

} // namespace brelvan::counting
