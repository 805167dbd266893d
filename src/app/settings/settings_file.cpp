/*
 * Wraps the file dialog for one kind of settings file, and the write that records which file was
 * chosen. chooseToOpen and chooseToSave both go through choose, which gives DataFileChooser the
 * stored prompts, parent, Data folder and pattern, with a title built from the kind. recordChoice
 * later writes the chosen path, as storedName_ renders it, to the main settings file.
 */
#include "app/settings/settings_file.h"

#include "app/settings/data_file_chooser.h"
#include "core/settings/ini_file.h"
#include "core/settings/stored_names.h"

#include <utility>

namespace brelvan::app {

SettingsFile::SettingsFile(UserPrompts& prompts, QWidget* parent, std::filesystem::path dataFolder,
                           QString kind, QString pattern, std::string optionsKey,
                           StoredName storedName)
    : prompts_(prompts)
    , parent_(parent)
    , dataFolder_(std::move(dataFolder))
    , kind_(std::move(kind))
    , pattern_(std::move(pattern))
    , optionsKey_(std::move(optionsKey))
    , storedName_(storedName) {}

std::filesystem::path SettingsFile::chooseToOpen() const {
    return choose(true);
}

std::filesystem::path SettingsFile::chooseToSave() const {
    return choose(false);
}

void SettingsFile::recordChoice(const settings::IniFile& main, const std::filesystem::path& chosen,
                                const std::filesystem::path& inForce) const {
    // When the player kept the file already in force, nothing is written and the main settings
    // file is left as it was.
    if (chosen != inForce) {
        main.saveSetting(settings::sections::Options, optionsKey_, storedName_(chosen));
    }
}

std::filesystem::path SettingsFile::choose(bool open) const {
    return DataFileChooser::choose(
        prompts_, parent_, open ? DataFileChooser::Mode::Open : DataFileChooser::Mode::Save,
        (open ? QStringLiteral("Open ") : QStringLiteral("Save ")) + kind_, dataFolder_, pattern_);
}

} // namespace brelvan::app
