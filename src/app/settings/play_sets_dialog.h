#pragma once

#include "app/settings/settings_file.h"

#include <QDialog>

#include <array>
#include <filesystem>

class QComboBox;

namespace brelvan::settings {
class ProgramFolder;
enum class PlaySetPart;
struct PlaySetFiles;
struct Settings;
struct SettingsStores;
} // namespace brelvan::settings

namespace brelvan::app {

class Guide;
class ShadowLabel;
class UserPrompts;

// The play-sets window: a house-rules, game-options, strategy and counting-system file chosen
// together, opened from and saved to ".SET" files of the Data folder, and on OK made the
// files in force. Nothing in force changes before OK: Cancel leaves the play set, the files
// and the modes as they were, also after Open and Save as...
class PlaySetsDialog : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        settings::Settings& rules;
        settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        UserPrompts& prompts;
        Guide& guide;
        SettingsFile file;
    };

    explicit PlaySetsDialog(Parts parts, QWidget* parent = nullptr);

    void loadValues();
    void openPlaySet();
    void savePlaySet();
    // OK: the chosen files become the ones in force, and a new game starts.
    void accept() override;
    void done(int result) override;

    QComboBox* list(settings::PlaySetPart part) const;
    ShadowLabel* playSetNameLabel() const { return name_; }

signals:
    // OK: every setting is to be read again and the files they name loaded...
    void playSetApplied();
    // ...and, once the window has closed, a new game starts under them.
    void newGameWanted();

private:
    void loadList(QComboBox& list, settings::PlaySetPart part);
    // The files the lists name; a file that does not exist is reported and false returned.
    bool applySelections(settings::PlaySetFiles& files);
    void showName();
    void warn(const QString& text);
    bool guideBusy() const;

    Parts parts_;
    // The play set the window shows: the one in force until Open or Save as... choose another.
    std::filesystem::path playSet_;
    std::array<QComboBox*, 4> lists_{};
    ShadowLabel* name_;
};

} // namespace brelvan::app
