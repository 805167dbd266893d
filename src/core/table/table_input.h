#pragma once

#include "core/model/chips.h"
#include "core/table/table_engine.h"

#include <array>
#include <bitset>
#include <functional>

namespace brelvan::settings {
struct GameOptions;
}

namespace brelvan::table {

// Key codes of the table's keys.
namespace key {
inline constexpr int Escape = 27;
inline constexpr int Left = 37;
inline constexpr int Right = 39;
inline constexpr int B = 66;
inline constexpr int D = 68;
inline constexpr int H = 72;
inline constexpr int O = 79;
inline constexpr int P = 80;
inline constexpr int R = 82;
inline constexpr int S = 83;
inline constexpr int U = 85;
inline constexpr int V = 86;
inline constexpr int NumPadPlus = 107;
inline constexpr int NumPadMinus = 109;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int FullStop = 190;
} // namespace key

enum class MouseButton { Left, Right, Middle };

// What the input needs from the window beyond the round engine.
class InputView {
public:
    virtual ~InputView() = default;
    // The action panel shows button `index` (1..5) normal (0), lit (1) or pressed (2).
    virtual void showButtonState(int index, int state) = 0;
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
    void HotKeyDown(int keyCode, bool modifiers);
    void HotKeyUp(int keyCode, bool modifiers);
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

    int ButtonState(int index) const { return buttonState_.at(static_cast<std::size_t>(index)); }
    void ActionButtonHighLight(int index);
    void ActionButtonDown(int index);
    // `modifiers`: Shift, Ctrl or Alt was held, and the play goes through unchecked.
    void ActionButtonUp(int index, bool modifiers);

    // Runs an engine command unless one is already running: the engine waits between cards
    // with the window still taking input, and a second command must not start meanwhile.
    void run(const std::function<void()>& command);
    bool busy() const { return running_; }
    // Called each time the engine is idle again after a command.
    std::function<void()> onIdle;

private:
    int buttonAt(int x, int y) const;
    bool onCurrentCard(int x, int y) const;
    bool onBetChip(int x, int y) const;
    int rackStackAt(int x, int y) const;
    void adjustBetByKey(TableEngine::BetAdjustment adjustment);
    void clearButtonStates();

    TableEngine& engine_;
    const settings::GameOptions& options_;
    InputView& view_;
    std::array<int, 6> buttonState_{};
    // Whether Shift, Ctrl or Alt was held while a play's key went down: people let go of
    // Shift before the letter as often as after, and the play is still theirs to override.
    std::array<bool, 6> keyDownWithModifiers_{};
    std::bitset<256> keysDown_;
    bool panelHandPointer_ = false;
    bool running_ = false;
};

} // namespace brelvan::table
