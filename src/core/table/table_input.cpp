#include "core/table/table_input.h"

#include "core/presentation/table_layout.h"
#include "core/settings/settings.h"
#include "core/shell/fault.h"
#include "core/table/table_engine.h"

namespace brelvan::table {

TableInput::TableInput(TableEngine& engine, const settings::GameOptions& options, InputView& view)
    : engine_(engine)
    , options_(options)
    , view_(view) {}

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

int TableInput::buttonAt(int x, int y) const {
    for (int index = 1; index <= 5; ++index) {
        if (layout::ActionButtons[static_cast<std::size_t>(index - 1)].contains(x, y)) {
            return index;
        }
    }
    return 0;
}

void TableInput::clearButtonStates() {
    buttonState_.fill(0);
}

void TableInput::ActionButtonHighLight(int index) {
    guarded("frmMain.ActionButtonHighLight", [&] {
        view_.clearActionPanel();
        for (int& state : buttonState_) {
            if (state == 1) {
                state = 0;
            }
        }
        buttonState_[static_cast<std::size_t>(index)] = 1;
        panelHandPointer_ = true;
        view_.showButtonState(index, 1);
    });
}

void TableInput::ActionButtonDown(int index) {
    guarded("frmMain.ActionButtonDown", [&] {
        buttonState_[static_cast<std::size_t>(index)] = 2;
        view_.showButtonState(index, 2);
    });
}

void TableInput::ActionButtonUp(int index, bool modifiers) {
    guarded("frmMain.ActionButtonUp", [&] {
        buttonState_[static_cast<std::size_t>(index)] = 0;
        view_.clearActionPanel();
        if (view_.guideBusy()) {
            return;
        }
        const PlayCheck check = modifiers ? PlayCheck::Overridden : PlayCheck::Checked;
        if (index == 1) {
            run([&] { engine_.hitOrDeal(check); });
            return;
        }
        if (engine_.phase() != Phase::PlayerTurn) {
            return;
        }
        run([&] {
            switch (index) {
            case 2:
                engine_.stand(check);
                break;
            case 3:
                engine_.doubleDown(check);
                break;
            case 4:
                engine_.split(check);
                break;
            case 5:
                engine_.surrender(check);
                break;
            default:
                break;
            }
        });
    });
}

void TableInput::panelMouseMove(int x, int y) {
    const int index = buttonAt(x, y);
    if (index != 0) {
        if (buttonState_[static_cast<std::size_t>(index)] != 2) {
            ActionButtonHighLight(index);
        }
        return;
    }
    panelMouseLeave();
}

void TableInput::panelMouseLeave() {
    for (int& state : buttonState_) {
        if (state == 1) {
            state = 0;
        }
    }
    view_.clearActionPanel();
    panelHandPointer_ = false;
}

void TableInput::panelMousePress(int x, int y, MouseButton button) {
    if (button != MouseButton::Left) {
        return;
    }
    if (const int index = buttonAt(x, y)) {
        ActionButtonDown(index);
    }
}

void TableInput::panelMouseRelease(int x, int y, MouseButton, bool modifiers) {
    view_.clearActionPanel();
    clearButtonStates();
    if (const int index = buttonAt(x, y)) {
        ActionButtonUp(index, modifiers);
    }
}

// ---- keys ----

void TableInput::adjustBetByKey(TableEngine::BetAdjustment adjustment) {
    if (!engine_.canAdjustBet()) {
        return;
    }
    run([&] { engine_.adjustBet(adjustment, options_.betIncrement); });
}

namespace {

// The action button (1 Hit to 5 Surrender) a key chooses, or 0.
int playKeyIndex(int keyCode) {
    static constexpr std::array<int, 5> keys = {key::H, key::S, key::D, key::P, key::R};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == keyCode) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool repeatsWhileHeld(int keyCode) {
    return keyCode == key::NumPadPlus || keyCode == key::Equals || keyCode == key::NumPadMinus ||
           keyCode == key::Minus;
}

bool knownKey(int keyCode) {
    return keyCode >= 0 && keyCode < 256;
}

} // namespace

void TableInput::forgetHeldKeys() {
    keysDown_.reset();
    keyDownWithModifiers_.fill(false);
    for (int& state : buttonState_) {
        if (state == 2) {
            state = 0;
        }
    }
    view_.clearActionPanel();
}

void TableInput::HotKeyDown(int keyCode, bool modifiers) {
    guarded("frmMain.HotKeyDown.HotKeyDown", [&] {
        if (view_.guideBusy()) {
            if (keyCode == key::Escape) {
                view_.stopGuide();
            }
            return;
        }
        if (!knownKey(keyCode)) {
            return;
        }
        const bool repeat = keysDown_.test(static_cast<std::size_t>(keyCode));
        keysDown_.set(static_cast<std::size_t>(keyCode));
        if (const int index = playKeyIndex(keyCode)) {
            auto& held = keyDownWithModifiers_[static_cast<std::size_t>(index)];
            // A modifier seen at any press of a held key counts.
            held = modifiers || (repeat && held);
            ActionButtonDown(index);
            return;
        }
        if (repeat && !repeatsWhileHeld(keyCode)) {
            return;
        }
        switch (keyCode) {
        case key::B:
            if (engine_.canCommitBet()) {
                run([&] { engine_.commitBet(); });
            }
            break;
        case key::V:
            if (engine_.canRemoveBet()) {
                run([&] { engine_.removeBet(); });
            }
            break;
        case key::NumPadPlus:
        case key::Equals:
            adjustBetByKey(TableEngine::BetAdjustment::AddChip);
            break;
        case key::NumPadMinus:
        case key::Minus:
            adjustBetByKey(TableEngine::BetAdjustment::RemoveChip);
            break;
        case key::Left:
        case key::Comma:
            run([&] { engine_.increaseSideBet(); });
            break;
        case key::Right:
        case key::FullStop:
            run([&] { engine_.decreaseSideBet(); });
            break;
        case key::O:
            engine_.chooseOverUnder(true);
            break;
        case key::U:
            engine_.chooseOverUnder(false);
            break;
        default:
            break;
        }
    });
}

void TableInput::HotKeyUp(int keyCode, bool modifiers) {
    guarded("frmMain.HotKeyUp", [&] {
        const bool pressedHere =
            knownKey(keyCode) && keysDown_.test(static_cast<std::size_t>(keyCode));
        if (knownKey(keyCode)) {
            keysDown_.reset(static_cast<std::size_t>(keyCode));
        }
        if (view_.guideBusy()) {
            return;
        }
        if (const int index = playKeyIndex(keyCode)) {
            auto& held = keyDownWithModifiers_[static_cast<std::size_t>(index)];
            const bool override = modifiers || held;
            held = false;
            if (pressedHere) {
                ActionButtonUp(index, override);
            }
            buttonState_[static_cast<std::size_t>(index)] = 0;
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
    if (!hand || hand->Count() == 0) {
        return false;
    }
    const Card& card = *hand->Item(hand->Count());
    return x >= card.CurX && x <= card.CurX + layout::CardWidth && y >= card.CurY &&
           y <= card.CurY + layout::CardHeight;
}

// The bet's chips lie over the felt, and a click on them does not reach it.
bool TableInput::onBetChip(int x, int y) const {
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
    guarded("frmMain.picFelt_MouseUp", [&] {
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
        if (layout::BettingSpot.contains(x, y) && !(roundStep && currentCard)) {
            if (button == MouseButton::Right) {
                run([&] { engine_.removeBet(); });
                return;
            }
            // A bet that rides needs no commit, and the click does nothing more.
            if (engine_.spotTakesBet()) {
                if (engine_.canCommitBet()) {
                    run([&] { engine_.commitBet(); });
                }
                return;
            }
        }
        if (!roundStep) {
            if (button == MouseButton::Left) {
                run([&] { engine_.deal(); });
            }
            return;
        }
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
    if (!engine_.canPlaceSideBet() || !layout::SuperSevensCircle.contains(x, y)) {
        return;
    }
    sideBetLabelMouseRelease(button);
}

void TableInput::overUnderMouseRelease(int x, int y, MouseButton button) {
    if (!engine_.canPlaceSideBet()) {
        return;
    }
    bool onlyChangedChoice = false;
    if (layout::OverCircle.contains(x, y)) {
        const bool wasOnUnder = engine_.overUnderMarkVisible() && !engine_.overUnderIsOver();
        engine_.chooseOverUnder(true);
        if (wasOnUnder) {
            onlyChangedChoice = true;
        } else {
            sideBetLabelMouseRelease(button);
        }
    }
    if (layout::UnderCircle.contains(x, y)) {
        const bool onOver = engine_.overUnderMarkVisible() && engine_.overUnderIsOver();
        engine_.chooseOverUnder(false);
        if (!onlyChangedChoice && !onOver) {
            sideBetLabelMouseRelease(button);
        }
    }
}

void TableInput::sideBetLabelMouseRelease(MouseButton button) {
    if (button == MouseButton::Left) {
        run([&] { engine_.increaseSideBet(); });
    } else if (button == MouseButton::Right) {
        run([&] { engine_.decreaseSideBet(); });
    }
}

bool TableInput::plateWantsHandPointer(bool overUnderPlate, int x, int y) const {
    return overUnderPlate ? layout::OverCircle.contains(x, y) || layout::UnderCircle.contains(x, y)
                          : layout::SuperSevensCircle.contains(x, y);
}

} // namespace brelvan::table
