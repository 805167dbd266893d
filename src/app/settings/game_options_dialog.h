#pragma once

#include "core/settings/settings.h"

#include <QDialog>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace brelvan::settings {
class ProgramFolder;
struct SettingsStores;
} // namespace brelvan::settings

namespace brelvan::app {

class CardLibrary;
class DrawingSurface;
class Guide;
class ShadowLabel;
class UserPrompts;

// The game-options window: shoe size, deal speed, penetration, table limits, card back, music,
// sounds and the two volumes, kept in the game-options file in force (or the main settings
// file when none is chosen) and opened from and saved to ".OPT" files of the Data folder.
// It opens on the options in force; the card back, the music switch and the volumes act at
// once, and Cancel puts back everything as it was when the window opened.
class GameOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // What the window changes at once, while it is still open.
    struct Live {
        std::function<void(int back)> SetCurrentBack;
        // Music switched on (with the track in the record) or off.
        std::function<void(bool on)> switchMusic;
        // The two volume levels, 0..100: the character's voice and effects, and the music.
        std::function<int()> effectsLevel;
        std::function<void(int)> setEffectsLevel;
        std::function<int()> musicLevel;
        std::function<void(int)> setMusicLevel;
        // Opens the character chooser; the button is disabled without one.
        std::function<void()> chooseCharacter;
    };

    struct Parts {
        settings::Settings& rules;
        settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        UserPrompts& prompts;
        Guide& guide;
        CardLibrary& cards;
        Live live;
        // Asks for a game-options file of the Data folder: open (true) or save; empty when
        // the player cancels.
        std::function<std::filesystem::path(bool open)> chooseFile;
        // The decks of the shoe in play; 0 before the first game.
        int decksDealt = 0;
    };

    explicit GameOptionsDialog(Parts parts, QWidget* parent = nullptr);

    void LoadValues();
    // Takes the controls into the record and writes the game-options file.
    void SaveValues();
    void OpenGameOptions();
    void SaveGameOptions();
    // OK: checks the limits, then saves and closes; a refused value keeps the window open.
    void accept() override;
    // Cancel: the options, the card back, the music and the volumes are as they were.
    void reject() override;

    QComboBox* cboNumDecks() const { return numDecks_; }
    QComboBox* cboDealSpeed() const { return dealSpeed_; }
    QComboBox* cboShufflePoint() const { return shufflePoint_; }
    QComboBox* cboMidi() const { return midi_; }
    QLineEdit* txtMin() const { return tableMin_; }
    QLineEdit* txtMax() const { return tableMax_; }
    QLineEdit* txtBetIncrement() const { return betIncrement_; }
    QCheckBox* chkMidi() const { return music_; }
    QCheckBox* chkRandomize() const { return randomize_; }
    QRadioButton* optBacks(int back) const;
    QScrollBar* hsWizVolume() const { return wizVolume_; }
    QScrollBar* hsMusicVolume() const { return musicVolume_; }
    ShadowLabel* lblGameOptionName() const { return name_; }
    QLabel* lblDecksNote() const { return decksNote_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    // Shows the record's options in the controls.
    void showOptions();
    void showDecksNote();
    void LoadList();
    void drawBacks();
    void musicSwitched(bool on);
    void refuse(const QString& text, QLineEdit* box);
    void showName();
    bool guideBusy() const;

    Parts parts_;
    // As the window found them, for Cancel.
    const settings::Settings inForce_;
    int effectsLevelAtOpen_ = 0;
    int musicLevelAtOpen_ = 0;
    bool loading_ = false;
    QComboBox* numDecks_;
    QComboBox* dealSpeed_;
    QComboBox* shufflePoint_;
    QComboBox* midi_;
    QLineEdit* tableMin_;
    QLineEdit* tableMax_;
    QLineEdit* betIncrement_;
    QCheckBox* letItRide_;
    QCheckBox* music_;
    QCheckBox* randomize_;
    QCheckBox* handTotals_;
    QCheckBox* sounds_;
    QCheckBox* winLoseSounds_;
    QCheckBox* toughHands_;
    QCheckBox* musicPause_;
    QPushButton* agentSelect_;
    QScrollBar* wizVolume_;
    QScrollBar* musicVolume_;
    DrawingSurface* backs_;
    std::array<QRadioButton*, 6> backButtons_{};
    ShadowLabel* name_;
    QLabel* decksNote_;
};

} // namespace brelvan::app
