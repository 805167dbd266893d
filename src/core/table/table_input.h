#pragma once

#include "core/model/chips.h"
#include "core/table/action_button.h"
#include "core/table/table_engine.h"
#include "core/table/table_key.h"

#include <array>
#include <bitset>
#include <functional>
#include <optional>

namespace brelvan::settings {
struct GameOptions;
}

namespace brelvan::table {

enum class MouseButton { Left, Right, Middle };

// What the input needs from the window beyond the round engine.
class InputView {
public:
    virtual ~InputView() = default;
    virtual void showButtonState(ActionButton button, ButtonLook look) = 0;
    // Every button back to its normal look.
    virtual void clearActionPanel() = 0;
    virtual bool guideBusy() const = 0;
    // Stops the guide and hides it, which ends the wait for it.
    virtual void stopGuide() = 0;
};

// Turns every click, pointer movement and key on the table into the round engine's
// operations. It decides nothing about the game: it asks the engine what the table stands at,
// and each operation checks its own rules.
class TableInput {
public:
    TableInput(TableEngine& engine, const settings::GameOptions& options, InputView& view);

    // The action panel (its own pixels).
    void panelMouseMove(int x, int y);
    void panelMousePress(int x, int y, MouseButton button);
    void panelMouseRelease(int x, int y, MouseButton button, bool modifiers);
    void panelMouseLeave();
    bool panelWantsHandPointer() const { return panelHandPointer_; }

    // Keys; `modifiers` is true when Shift, Ctrl or Alt is held. A press of a key already down
    // is the keyboard repeating it: one press of a key is one action, and only the bet's + and
    // - act again while held. A play acts on the release of its key's press at the table, so a
    // press dropped while the guide speaks, or made in another window, plays nothing.
    void hotKeyDown(TableKey key, bool modifiers);
    void hotKeyUp(TableKey key, bool modifiers);
    // The table lost the keyboard: the releases of the keys held now go elsewhere.
    void forgetHeldKeys();

    // The felt (its own pixels).
    void feltMouseRelease(int x, int y, MouseButton button);
    void feltMouseMove();
    bool feltWantsHandPointer(int x, int y) const;

    // The chip rack on the chip area (its own pixels).
    void chipAreaMouseRelease(int x, int y, MouseButton button);
    bool chipAreaWantsHandPointer(int x, int y) const;

    // The side-bet plates (their own pixels) and their labels.
    void superSevensMouseRelease(int x, int y, MouseButton button);
    void overUnderMouseRelease(int x, int y, MouseButton button);
    void sideBetLabelMouseRelease(MouseButton button);
    bool plateWantsHandPointer(bool overUnderPlate, int x, int y) const;

    ButtonLook buttonState(ActionButton button) const {
        return buttonState_.at(buttonIndex(button));
    }
    void actionButtonHighLight(ActionButton button);
    void actionButtonDown(ActionButton button);
    // `modifiers`: Shift, Ctrl or Alt was held, and the play goes through unchecked.
    void actionButtonUp(ActionButton button, bool modifiers);

    // Runs an engine command unless one is already running: the engine waits between cards
    // with the window still taking input, and a second command must not start meanwhile.
    void run(const std::function<void()>& command);
    bool busy() const { return running_; }
    // Called each time the engine is idle again after a command.
    std::function<void()> onIdle;

private:
    std::optional<ActionButton> buttonAt(int x, int y) const;
    bool onCurrentCard(int x, int y) const;
    bool onBetChip(int x, int y) const;
    int rackStackAt(int x, int y) const;
    void adjustBetByKey(TableEngine::BetAdjustment adjustment);
    void clearButtonStates();

    TableEngine& engine_;
    const settings::GameOptions& options_;
    InputView& view_;
    std::array<ButtonLook, ActionButtonCount> buttonState_{};
    // Whether Shift, Ctrl or Alt was held while a play's key went down: people let go of
    // Shift before the letter as often as after, and the play is still theirs to override.
    std::array<bool, ActionButtonCount> keyDownWithModifiers_{};
    std::bitset<TableKeyCount> keysDown_;
    bool panelHandPointer_ = false;
    bool running_ = false;
};

} // namespace brelvan::table
