/*
 * Translates mouse and key events on the action panel, felt, chip rack and side-bet plates into
 * TableEngine calls, keeping each action button's look and the keys held down. Panel buttons and
 * play keys share one path: a press marks the button Pressed through actionButtonDown, and the
 * release goes through actionButtonUp, which picks Checked or Overridden and dispatches the play.
 * Most engine commands pass through run, which refuses to start one while another is running and
 * calls onIdle afterwards. Key state lives in keysDown_ and keyDownWithModifiers_, and
 * forgetHeldKeys clears it when the table loses the keyboard.
 */
#include "core/table/table_input.h"

#include "core/presentation/table_layout.h"
#include "core/settings/settings.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/table/table_engine.h"

namespace brelvan::table {

TableInput::TableInput(TableEngine& engine, const settings::GameOptions& options, InputView& view)
    : engine_(engine)
    , options_(options)
    , view_(view) {}

// A nested call returns without running its command or calling onIdle, so a click made while the
// engine waits between cards is dropped rather than queued.
void TableInput::run(const std::function<void()>& command) {
    if (running_) {
        return;
    }
    running_ = true;
    try {
        command();
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
    if (onIdle) {
        onIdle();
    }
}

// ---- the action panel ----

std::optional<ActionButton> TableInput::buttonAt(int x, int y) const {
    // Casts the index back to ActionButton, so layout::ActionButtons must be ordered like the
    // enum; the first rectangle containing the point wins.
    for (std::size_t i = 0; i < ActionButtonCount; ++i) {
        if (layout::ActionButtons[i].contains(x, y)) {
            return static_cast<ActionButton>(i);
        }
    }
    return std::nullopt;
}

void TableInput::clearButtonStates() {
    buttonState_.fill(ButtonLook::Normal);
}

void TableInput::actionButtonHighLight(ActionButton button) {
    guarded(fault_tag::ActionButtonHighlight, [&] {
        view_.clearActionPanel();
        // Only one button is Lit at a time; a Pressed look is left untouched.
        for (ButtonLook& look : buttonState_) {
            if (look == ButtonLook::Lit) {
                look = ButtonLook::Normal;
            }
        }
        buttonState_[buttonIndex(button)] = ButtonLook::Lit;
        panelHandPointer_ = true;
        view_.showButtonState(button, ButtonLook::Lit);
    });
}

void TableInput::actionButtonDown(ActionButton button) {
    guarded(fault_tag::ActionButtonPress, [&] {
        buttonState_[buttonIndex(button)] = ButtonLook::Pressed;
        view_.showButtonState(button, ButtonLook::Pressed);
    });
}

void TableInput::actionButtonUp(ActionButton button, bool modifiers) {
    guarded(fault_tag::ActionButtonRelease, [&] {
        // The look is reset before any early return, so a release swallowed by the guide or the
        // phase check still leaves the button Normal.
        buttonState_[buttonIndex(button)] = ButtonLook::Normal;
        view_.clearActionPanel();
        if (view_.guideBusy()) {
            return;
        }
        const PlayCheck check = modifiers ? PlayCheck::Overridden : PlayCheck::Checked;
        // Hit/deal is dispatched in any phase, because it also deals between rounds; the other
        // plays need the player's turn.
        if (button == ActionButton::HitOrDeal) {
            run([&] { engine_.hitOrDeal(check); });
            return;
        }
        if (engine_.phase() != Phase::PlayerTurn) {
            return;
        }
        run([&] {
            switch (button) {
            case ActionButton::Stand:
                engine_.stand(check);
                break;
            case ActionButton::DoubleDown:
                engine_.doubleDown(check);
                break;
            case ActionButton::Split:
                engine_.split(check);
                break;
            case ActionButton::Surrender:
                engine_.surrender(check);
                break;
            // Handled before the phase check; the case only keeps the switch exhaustive.
            case ActionButton::HitOrDeal:
                break;
            }
        });
    });
}

void TableInput::panelMouseMove(int x, int y) {
    if (const auto button = buttonAt(x, y)) {
        // Hovering over a held button does not turn it Lit, so it keeps its pressed look while the
        // mouse moves over it.
        if (buttonState_[buttonIndex(*button)] != ButtonLook::Pressed) {
            actionButtonHighLight(*button);
        }
        return;
    }
    panelMouseLeave();
}

void TableInput::panelMouseLeave() {
    for (ButtonLook& look : buttonState_) {
        if (look == ButtonLook::Lit) {
            look = ButtonLook::Normal;
        }
    }
    view_.clearActionPanel();
    panelHandPointer_ = false;
}

void TableInput::panelMousePress(int x, int y, MouseButton button) {
    // Right and middle presses on the panel neither press nor light anything.
    if (button != MouseButton::Left) {
        return;
    }
    if (const auto pressed = buttonAt(x, y)) {
        actionButtonDown(*pressed);
    }
}

void TableInput::panelMouseRelease(int x, int y, MouseButton, bool modifiers) {
    view_.clearActionPanel();
    // All looks are cleared first, so a press dragged off the panel plays nothing; a release over
    // another button plays that button.
    clearButtonStates();
    if (const auto button = buttonAt(x, y)) {
        actionButtonUp(*button, modifiers);
    }
}

// ---- keys ----

void TableInput::adjustBetByKey(TableEngine::BetAdjustment adjustment) {
    // Checked before run, so a key that cannot change the bet neither starts a command nor
    // triggers onIdle.
    if (!engine_.canAdjustBet()) {
        return;
    }
    run([&] { engine_.adjustBet(adjustment, options_.betIncrement); });
}

namespace {

// The action button a key plays, if any.
std::optional<ActionButton> playKeyButton(TableKey key) {
    switch (key) {
    case TableKey::H:
        return ActionButton::HitOrDeal;
    case TableKey::S:
        return ActionButton::Stand;
    case TableKey::D:
        return ActionButton::DoubleDown;
    case TableKey::P:
        return ActionButton::Split;
    case TableKey::R:
        return ActionButton::Surrender;
    default:
        return std::nullopt;
    }
}

// Only the bet's + and - keys act again on keyboard auto-repeat.
bool repeatsWhileHeld(TableKey key) {
    return key == TableKey::NumPadPlus || key == TableKey::Equals || key == TableKey::NumPadMinus ||
           key == TableKey::Minus;
}

// The key's enum value is its bit position, so it must be below TableKeyCount or bitset's test and
// set throw std::out_of_range.
std::size_t bit(TableKey key) {
    return static_cast<std::size_t>(key);
}

} // namespace

void TableInput::forgetHeldKeys() {
    keysDown_.reset();
    keyDownWithModifiers_.fill(false);
    // No release will come for the held keys, so Pressed looks go back to Normal; a Lit hover look
    // stays.
    for (ButtonLook& look : buttonState_) {
        if (look == ButtonLook::Pressed) {
            look = ButtonLook::Normal;
        }
    }
    view_.clearActionPanel();
}

void TableInput::hotKeyDown(TableKey key, bool modifiers) {
    guarded(fault_tag::TableKeyPress, [&] {
        // While the guide speaks, the press is not recorded in keysDown_, so its later release has
        // pressedHere false and plays nothing.
        if (view_.guideBusy()) {
            if (key == TableKey::Escape) {
                view_.stopGuide();
            }
            return;
        }
        // A press of a key whose bit is already set is auto-repeat.
        const bool repeat = keysDown_.test(bit(key));
        keysDown_.set(bit(key));
        if (const auto button = playKeyButton(key)) {
            auto& held = keyDownWithModifiers_[buttonIndex(*button)];
            // A modifier seen at any press of a held key counts.
            held = modifiers || (repeat && held);
            // A play key only shows the button pressed; the play itself happens in hotKeyUp.
            actionButtonDown(*button);
            return;
        }
        // Repeats of B, V, the side-bet arrows, O and U are ignored, so holding one acts once.
        if (repeat && !repeatsWhileHeld(key)) {
            return;
        }
        switch (key) {
        case TableKey::B:
            if (engine_.canCommitBet()) {
                run([&] { engine_.commitBet(); });
            }
            break;
        case TableKey::V:
            if (engine_.canRemoveBet()) {
                run([&] { engine_.removeBet(); });
            }
            break;
        case TableKey::NumPadPlus:
        case TableKey::Equals:
            adjustBetByKey(TableEngine::BetAdjustment::AddChip);
            break;
        case TableKey::NumPadMinus:
        case TableKey::Minus:
            adjustBetByKey(TableEngine::BetAdjustment::RemoveChip);
            break;
        case TableKey::Left:
        case TableKey::Comma:
            run([&] { engine_.increaseSideBet(); });
            break;
        case TableKey::Right:
        case TableKey::FullStop:
            run([&] { engine_.decreaseSideBet(); });
            break;
        case TableKey::O:
            // The over/under choice bypasses run, so it neither waits for a running command nor
            // calls onIdle.
            engine_.chooseOverUnder(OverUnder::Over);
            break;
        case TableKey::U:
            engine_.chooseOverUnder(OverUnder::Under);
            break;
        default:
            break;
        }
    });
}

void TableInput::hotKeyUp(TableKey key, bool modifiers) {
    guarded(fault_tag::TableKeyRelease, [&] {
        // False when the press was dropped during the guide, happened in another window, or was
        // forgotten by forgetHeldKeys.
        const bool pressedHere = keysDown_.test(bit(key));
        // The bit is cleared before the guide check, so a key released while the guide speaks does
        // not stay marked as held.
        keysDown_.reset(bit(key));
        if (view_.guideBusy()) {
            return;
        }
        if (const auto button = playKeyButton(key)) {
            auto& held = keyDownWithModifiers_[buttonIndex(*button)];
            // A modifier at the release or at any press counts: Shift+S down, Shift up, S up still
            // gives an overridden stand.
            const bool override = modifiers || held;
            held = false;
            if (pressedHere) {
                actionButtonUp(*button, override);
            }
            // Also covers a release whose press never reached the table, where actionButtonUp was
            // not called.
            buttonState_[buttonIndex(*button)] = ButtonLook::Normal;
        }
        view_.clearActionPanel();
    });
}

// ---- the felt ----

bool TableInput::onCurrentCard(int x, int y) const {
    if (engine_.phase() != Phase::PlayerTurn) {
        return false;
    }
    const Hand* hand = engine_.currentHandOrNull();
    if (!hand || hand->count() == 0) {
        return false;
    }
    // Places the hand's last card, at position count, and tests it as a rectangle with inclusive
    // edges.
    const layout::Point card = engine_.playerCardPlace(engine_.currentHandIndex(), hand->count());
    return x >= card.x && x <= card.x + layout::CardWidth && y >= card.y &&
           y <= card.y + layout::CardHeight;
}

// The bet's chips lie over the felt, and a click on them does not reach it.
bool TableInput::onBetChip(int x, int y) const {
    // Each chip of a stack sits SmallChipRise above the one below; with a base y of 300, a rise of
    // 4 and 3 chips the tops are 300, 296 and 292, and each spans SmallChipHeight down from its
    // top.
    for (const layout::ChipStack& stack : layout::BetStacks) {
        const int count = engine_.chipsOnSpot().countOf(stack.value);
        for (int i = 0; i < count; ++i) {
            const int top = stack.base.y - layout::SmallChipRise * i;
            if (x >= stack.base.x && x < stack.base.x + layout::SmallChipWidth && y >= top &&
                y < top + layout::SmallChipHeight) {
                return true;
            }
        }
    }
    return false;
}

void TableInput::feltMouseRelease(int x, int y, MouseButton button) {
    guarded(fault_tag::FeltClick, [&] {
        // Checked first, even with no game on or the guide busy; a left click on a bet chip does
        // nothing.
        if (onBetChip(x, y)) {
            if (button == MouseButton::Right) {
                run([&] { engine_.removeBet(); });
            }
            return;
        }
        if (engine_.phase() == Phase::NoGame || view_.guideBusy()) {
            return;
        }
        const bool currentCard = onCurrentCard(x, y);
        const bool roundStep = engine_.phase() == Phase::PlayerTurn;
        // During the player's turn a click on the current card is read as a card click even where
        // it overlaps the betting spot.
        if (layout::BettingSpot.contains(x, y) && !(roundStep && currentCard)) {
            if (button == MouseButton::Right) {
                run([&] { engine_.removeBet(); });
                return;
            }
            // A bet that rides needs no commit, and the click does nothing more.
            if (engine_.spotTakesBet()) {
                // When spotTakesBet is false the click falls through, and outside the player's
                // turn a left click then deals.
                if (engine_.canCommitBet()) {
                    run([&] { engine_.commitBet(); });
                }
                return;
            }
        }
        // Reached in any phase but NoGame and PlayerTurn; right and middle clicks do nothing here.
        if (!roundStep) {
            if (button == MouseButton::Left) {
                run([&] { engine_.deal(); });
            }
            return;
        }
        // Uses the engine's default check; clicks elsewhere on the felt during the player's turn
        // do nothing.
        if (currentCard) {
            if (button == MouseButton::Left) {
                run([&] { engine_.hitOrDeal(); });
            } else if (button == MouseButton::Right) {
                run([&] { engine_.stand(); });
            }
        }
    });
}

void TableInput::feltMouseMove() {
    view_.clearActionPanel();
}

bool TableInput::feltWantsHandPointer(int x, int y) const {
    return layout::BettingSpot.contains(x, y) || onCurrentCard(x, y);
}

// ---- the chip rack ----

void TableInput::chipAreaMouseRelease(int x, int y, MouseButton button) {
    if (!engine_.canAdjustBet()) {
        return;
    }
    // A zero value means no stack is under the point; a right or middle click removes a chip of
    // that value.
    if (const int value = rackStackAt(x, y)) {
        run([&] {
            engine_.adjustBet(button == MouseButton::Left ? TableEngine::BetAdjustment::AddChip
                                                          : TableEngine::BetAdjustment::RemoveChip,
                              value);
        });
    }
}

// The value of the rack stack under a point, or 0. A denomination the rack does not show has
// nothing to click.
int TableInput::rackStackAt(int x, int y) const {
    for (const layout::ChipStack& stack : layout::RackStacks) {
        const int count = engine_.chipsInRack().countOf(stack.value);
        // The clickable top rises with the stack's height; an empty stack is skipped by the count
        // check.
        const int top = stack.base.y - layout::RackChipRise * count;
        if (count > 0 && x >= stack.base.x && x <= stack.base.x + layout::RackChipSize &&
            y >= top && y <= stack.base.y + layout::RackChipSize) {
            return stack.value;
        }
    }
    return 0;
}

bool TableInput::chipAreaWantsHandPointer(int x, int y) const {
    return engine_.canAdjustBet() && rackStackAt(x, y) != 0;
}

// ---- the side-bet plates ----

void TableInput::superSevensMouseRelease(int x, int y, MouseButton button) {
    // Both rules are checked before any change, so a click outside the circle changes nothing.
    if (!engine_.canPlaceSideBet() || !layout::SuperSevensCircle.contains(x, y)) {
        return;
    }
    sideBetLabelMouseRelease(button);
}

void TableInput::overUnderMouseRelease(int x, int y, MouseButton button) {
    if (!engine_.canPlaceSideBet()) {
        return;
    }
    // Set when the click only moved the mark from Under to Over, so the Under test below, for a
    // point inside both circles, changes no bet as well.
    bool onlyChangedChoice = false;
    if (layout::OverCircle.contains(x, y)) {
        // Read before chooseOverUnder changes the choice; moving the mark from one side to the
        // other changes only the choice, while a click on the side already marked, or with no mark
        // shown, also raises or lowers the bet.
        const bool wasOnUnder =
            engine_.overUnderMarkVisible() && engine_.overUnderChoice() == OverUnder::Under;
        engine_.chooseOverUnder(OverUnder::Over);
        if (wasOnUnder) {
            onlyChangedChoice = true;
        } else {
            sideBetLabelMouseRelease(button);
        }
    }
    if (layout::UnderCircle.contains(x, y)) {
        const bool onOver =
            engine_.overUnderMarkVisible() && engine_.overUnderChoice() == OverUnder::Over;
        engine_.chooseOverUnder(OverUnder::Under);
        // Inside both circles the Over step has just marked Over, so onOver is true and the bet is
        // not changed twice.
        if (!onlyChangedChoice && !onOver) {
            sideBetLabelMouseRelease(button);
        }
    }
}

void TableInput::sideBetLabelMouseRelease(MouseButton button) {
    // A middle click changes nothing.
    if (button == MouseButton::Left) {
        run([&] { engine_.increaseSideBet(); });
    } else if (button == MouseButton::Right) {
        run([&] { engine_.decreaseSideBet(); });
    }
}

bool TableInput::plateWantsHandPointer(bool overUnderPlate, int x, int y) const {
    // Hit testing only; it ignores whether a side bet can be placed now.
    return overUnderPlate ? layout::OverCircle.contains(x, y) || layout::UnderCircle.contains(x, y)
                          : layout::SuperSevensCircle.contains(x, y);
}

} // namespace brelvan::table
