#include "settings/data_migration.h"

#include "presentation/string_replace.h"
#include "settings/file_ops.h"
#include "settings/ini_manager.h"
#include "shell/fault.h"
#include "util/text.h"

#include <filesystem>
#include <system_error>

namespace brelvan::settings {

namespace fs = std::filesystem;

namespace {

struct StoredPathKey {
    const char* section;
    const char* key;
    const char* newPrefix;
};

// Re-roots each named value: the old absolute prefix of the program folder, in upper case as
// the values are compared, becomes the folder-relative form.
void rewriteStoredPaths(const ProgramFolder& folder, const fs::path& file,
                        std::initializer_list<StoredPathKey> keys) {
    const CIniManager store(file);
    const std::string root = text::upper(folder.root().string());
    for (const StoredPathKey& entry : keys) {
        std::string value = text::upper(store.GetSetting(entry.section, entry.key));
        for (const std::string& oldPrefix : {root + "\\", root + "/"}) {
            value = StringReplace(value, oldPrefix, entry.newPrefix);
        }
        store.SaveSetting(entry.section, entry.key, value);
    }
}

void rewriteMovedFile(const ProgramFolder& folder, const fs::path& file) {
    const std::string extension = text::upper(file.extension().string());
    if (extension == ".DAT") {
        rewriteStoredPaths(folder, file,
                           {{"Options", "MusicFile", "\\SOUNDS\\"},
                            {"Options", "PlaySet", "\\DATA\\"},
                            {"Options", "HouseRules", "\\DATA\\"},
                            {"Options", "GameOptions", "\\DATA\\"},
                            {"Options", "CountingSystem", "\\DATA\\"},
                            {"Options", "BasicStrategy", "\\DATA\\"}});
    } else if (extension == ".OPT") {
        rewriteStoredPaths(folder, file, {{"Options", "MusicFile", "\\SOUNDS\\"}});
    } else if (extension == ".SET") {
        rewriteStoredPaths(folder, file,
                           {{"Play Set", "Strategy", "\\DATA\\"},
                            {"Play Set", "CountingSystem", "\\DATA\\"},
                            {"Play Set", "HouseRules", "\\DATA\\"},
                            {"Play Set", "GameOptions", "\\DATA\\"}});
    }
}

void throwOnError(const std::error_code& error) {
    if (error) {
        throw std::system_error(error);
    }
}

} // namespace

void MoveDataFile(const ProgramFolder& folder, std::string_view theMask,
                  std::string_view targetFolder) {
    guarded("frmMain.MoveDataFile", [&] {
        const fs::path target = folder.resolveStored(targetFolder);
        for (const std::string& name : listFiles(folder.root(), theMask)) {
            const fs::path moved = target / name;
            std::error_code error;
            fs::copy_file(folder.root() / name, moved, fs::copy_options::overwrite_existing, error);
            throwOnError(error);
            fs::remove(folder.root() / name, error);
            throwOnError(error);
            rewriteMovedFile(folder, moved);
        }
    });
}

void MoveDataFiles(const ProgramFolder& folder) {
    guarded("frmMain.MoveDataFiles", [&] {
        for (const char* mask : {"*.DAT", "*.GAM", "*.SET", "*.OPT", "*.KVS", "*.KVC", "*.HRL"}) {
            MoveDataFile(folder, mask, "Data");
        }
        std::error_code error;
        fs::create_directories(folder.sounds(), error);
        throwOnError(error);
        MoveDataFile(folder, "*.wav", "Sounds");
    });
}

} // namespace brelvan::settings
