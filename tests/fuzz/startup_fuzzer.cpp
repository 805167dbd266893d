// Fuzzes what start-up reads: any bytes as the main settings file, through the migration of
// an older layout and the loading of every setting. The first byte chooses where the bytes
// lie: bit 0 in the program folder itself (so the migration moves and rewrites them), bit 1
// also as an old play-set file, bit 2 also as an old game-options file.
#include "core/settings/data_migration.h"
#include "core/settings/load_settings.h"
#include "fuzz_folder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brelvan;
    static const bool silenced = (fuzz::silenceReports(), true);
    (void)silenced;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t layout = data[0];
    const std::string_view contents(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto root = fuzz::scratchFolder() / "program";
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    const settings::ProgramFolder folder(root);
    std::filesystem::create_directories(folder.data());
    fuzz::writeFile((layout & 1) ? root / "KVQ.DAT" : folder.mainSettingsFile(), contents);
    if (layout & 2) {
        fuzz::writeFile(root / "Old.SET", contents);
    }
    if (layout & 4) {
        fuzz::writeFile(root / "Old.OPT", contents);
    }

    settings::moveDataFiles(folder);
    settings::SettingsStores stores;
    stores.main.init(folder.mainSettingsFile());
    settings::Settings rules;
    settings::LoadRulesHooks hooks;
    settings::loadSettings(rules, stores, folder, hooks);
    return 0;
}
