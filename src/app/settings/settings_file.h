#pragma once

#include <QString>

#include <filesystem>
#include <string>

class QWidget;

namespace brelvan::settings {
class IniFile;
} // namespace brelvan::settings

namespace brelvan::app {

class UserPrompts;

// The file of one kind that a settings window works on ("House Rules", "*.HRL"): Open and
// Save as... choose it among the Data folder's files of that kind, and OK records the choice
// in the main settings file under [Options].
class SettingsFile {
public:
    // How the main settings file names a chosen file ("\DATA\Single Deck.HRL").
    using StoredName = std::string (*)(const std::filesystem::path& file);

    SettingsFile(UserPrompts& prompts, QWidget* parent, std::filesystem::path dataFolder,
                 QString kind, QString pattern, std::string optionsKey, StoredName storedName);

    // "Open <kind>": the chosen file, or empty when the player cancels.
    std::filesystem::path chooseToOpen() const;
    // "Save <kind>": the chosen file, or empty when the player cancels.
    std::filesystem::path chooseToSave() const;
    // Open and Save as... only choose the file; OK records it, when it is not the file that
    // was in force as the window opened.
    void recordChoice(const settings::IniFile& main, const std::filesystem::path& chosen,
                      const std::filesystem::path& inForce) const;

private:
    std::filesystem::path choose(bool open) const;

    UserPrompts& prompts_;
    QWidget* parent_;
    std::filesystem::path dataFolder_;
    QString kind_;
    QString pattern_;
    std::string optionsKey_;
    StoredName storedName_;
};

} // namespace brelvan::app
