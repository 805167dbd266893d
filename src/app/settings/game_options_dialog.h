#pragma once

#include "core/settings/settings.h"

#include "app/settings/settings_file.h"

#include <QDialog>
#include <QString>

#include <array>
#include <filesystem>

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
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
    struct Parts {
        settings::Settings& rules;
        settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        UserPrompts& prompts;
        Guide& guide;
        CardLibrary& cards;
        // The two volume levels, 0..100, as the window opens: the character's voice and
        // effects, and the music.
        int effectsLevel = 0;
        int musicLevel = 0;
        SettingsFile file;
        // The decks of the shoe in play; 0 before the first game.
        int decksDealt = 0;
    };

    explicit GameOptionsDialog(Parts parts, QWidget* parent = nullptr);

    void loadValues();
    // Takes the controls into the record and writes the game-options file.
    void saveValues();
    void openGameOptions();
    void saveGameOptions();
    // OK: checks the limits, then saves and closes; a refused value keeps the window open.
    void accept() override;
    // Cancel: the options, the card back, the music and the volumes are as they were.
    void reject() override;

    QComboBox* decksCombo() const { return numDecks_; }
    QComboBox* dealSpeedCombo() const { return dealSpeed_; }
    QComboBox* penetrationCombo() const { return shufflePoint_; }
    QComboBox* musicTrackCombo() const { return midi_; }
    QLineEdit* tableMinEdit() const { return tableMin_; }
    QLineEdit* tableMaxEdit() const { return tableMax_; }
    QLineEdit* betIncrementEdit() const { return betIncrement_; }
    QCheckBox* musicCheck() const { return music_; }
    QCheckBox* randomizeCheck() const { return randomize_; }
    QRadioButton* backButton(int back) const;
    QScrollBar* characterVolumeBar() const { return wizVolume_; }
    QScrollBar* musicVolumeBar() const { return musicVolume_; }
    ShadowLabel* gameOptionsNameLabel() const { return name_; }
    QLabel* decksNoteLabel() const { return decksNote_; }

signals:
    // What the window changes at once, while it is still open.
    void cardBackChanged(int back);
    // Music switched on (with the track in the record) or off.
    void musicToggled(bool on);
    void effectsLevelChanged(int level);
    void musicLevelChanged(int level);
    void characterChooserWanted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    QWidget* buildHeading();
    void setUpControls();
    QLayout* buildColumns();
    void buildCardBacks();
    QLayout* buildButtons();
    void connectControls();
    // Shows the record's options in the controls.
    void showOptions();
    void showDecksNote();
    void loadList();
    void drawBacks();
    void musicSwitched(bool on);
    void refuse(const QString& text, QLineEdit* box);
    void showName();
    bool guideBusy() const;

    Parts parts_;
    // As the window found them, for Cancel.
    const settings::Settings inForce_;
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
