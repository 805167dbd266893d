// Fuzzes the INI store: any bytes as a settings file, read and changed through every call.
// The first line of the input names the section and key asked for, so that the fuzzer can
// find names that match what the file holds.
#include "core/settings/ini_file.h"
#include "fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using brelvan::settings::IniFile;

std::string_view takeLine(std::string_view& input) {
    const auto newline = input.find('\n');
    const std::string_view line = input.substr(0, newline);
    input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brelvan;
    static const bool silenced = (fuzz::silenceReports(), true);
    (void)silenced;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view names = takeLine(input);
    const auto bar = names.find('|');
    const std::string_view section = names.substr(0, bar);
    const std::string_view key = bar == std::string_view::npos ? "" : names.substr(bar + 1);

    const auto file = fuzz::scratchFolder() / "store.ini";
    fuzz::writeFile(file, input);
    const IniFile store(file);

    const std::string value = store.getSetting(section, key, 5);
    if (value.size() > IniFile::MaxValueLength * 4) { // UTF-8 characters, at most 4 bytes
        __builtin_trap();
    }
    store.getTrueFalseSetting(section, key, true);
    std::vector<settings::SettingEntry> entries;
    store.getSectionEntries(section, entries);
    store.sectExist(section);
    IniFile::stripComment(input.substr(0, 300));

    // A value written is read back as written (cut to the longest value a read returns).
    if (store.saveSetting(section, key, "fuzz value") &&
        store.getSetting(section, key) != "fuzz value") {
        __builtin_trap();
    }
    store.deleteSetting(section, key);
    store.saveTrueFalseSetting(section, "Other", true);
    store.deleteSection(section);
    return 0;
}
