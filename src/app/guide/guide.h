#pragma once

#include "core/guide/dialog_help.h"
#include "core/guide/guide_state.h"
#include "core/guide/tours.h"
#include "core/model/random_source.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace brelvan::guide {
class TourHost;
}

namespace brelvan::settings {
class IniFile;
struct Settings;
} // namespace brelvan::settings

namespace brelvan::app {

class CharacterComponent;
class GuideCharacter;
class MessageWindow;
class UserPrompts;

// The one way the program tells the player something: the chosen character steps out beside
// the table and speaks, or, with no character chosen, the message window shows the text. It
// also shows the one-time notices.
class Guide : public guide::GuideState {
public:
    // The size of the guide character that stands beside the table.
    static constexpr int CharacterWidth = 128;
    static constexpr int CharacterHeight = 128;

    Guide(UserPrompts& prompts, settings::IniFile& mainStore, settings::Settings& rules,
          QWidget* table);
    ~Guide() override;

    bool busy() const override { return busy_; }
    bool tourRunning() const override { return tourRunning_; }

    // `text` may hold alternatives separated by "|": the character says one of them at
    // random, the message window shows the first. Returns when the character has gone.
    void showMessage(const QString& text, const QString& animation = {}, bool gesture = false);

    // Shows notice `number` (1..5) with its "Don't Show This Message Again." box.
    void showNotice(const QString& text, int number);

    // Loads character `number` (0 and 1: Merlin) and places it beside the table; tells the
    // player and returns false when it cannot be loaded.
    bool loadWizard(int number);
    void unloadWizard();
    // The help of a window: the character (Merlin when the player chose none) stands on
    // `window`, explains it and goes; returns when it has gone, or once the window closes.
    // Nothing while the guide is busy.
    void playDialogHelp(guide::HelpDialog dialog, QWidget& window);

    // Returns once the character has hidden, running the window's events meanwhile; Esc
    // pressed in any window of the program meanwhile stops the character.
    void waitForWizard();
    // Esc: the character stops and hides, which ends a wait at once.
    void stopCharacter();
    // The player's choice of character (0 for "None"): the new one is loaded and greets, and
    // the choice is stored; one that cannot be loaded leaves the previous choice in place.
    void chooseCharacter(int number);
    // Opens the character window over `parent` and applies the player's choice.
    void selectCharacter(QWidget* parent);

    // Takes the player on a tour with the loaded character, whatever was chosen for messages.
    // Meanwhile the table's messages stay silent and no new music starts. Returns once the last
    // sentences are queued; the character finishes them while the table is in use again.
    void runTour(guide::Tour tour, guide::TourHost& host);

    GuideCharacter* character() const { return character_; }

    // Around a spoken message the music pauses (the player decides whether it does).
    void setMusicPause(std::function<void()> pause, std::function<void()> resume);
    // The characters speak as loud as the effects play (0..100).
    void setVoiceLevel(std::function<int()> level);
    // A failed load closes the splash window before it tells the player.
    void setCloseSplash(std::function<void()> closeSplash);

private:
    void showInWindow(const QString& text, int messageId, bool allowDontShow);
    void speak(const QString& text, const QString& animation, bool gesture);

    UserPrompts& prompts_;
    settings::IniFile& mainStore_;
    settings::Settings& rules_;
    QWidget* table_;
    StandardRandom random_;
    std::unique_ptr<CharacterComponent> component_;
    GuideCharacter* character_ = nullptr;
    std::function<void()> pauseMusic_;
    std::function<void()> resumeMusic_;
    std::function<void()> closeSplash_;
    QPointer<MessageWindow> openWindow_;
    bool busy_ = false;
    bool tourRunning_ = false;
};

} // namespace brelvan::app
