/*
 * Maps Qt key presses to the table's keys, telling the numeric pad's plus and minus apart by the
 * keypad modifier. It also reports whether Shift, Ctrl or Alt is held.
 */
#include "app/presentation/key_codes.h"

#include <QKeyEvent>

namespace brelvan::app {

std::optional<table::TableKey> tableKey(const QKeyEvent& event) {
    using table::TableKey;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (event.key()) {
    case Qt::Key_Escape:
        return TableKey::Escape;
    case Qt::Key_Left:
        return TableKey::Left;
    case Qt::Key_Right:
        return TableKey::Right;
    case Qt::Key_B:
        return TableKey::B;
    case Qt::Key_D:
        return TableKey::D;
    case Qt::Key_H:
        return TableKey::H;
    case Qt::Key_O:
        return TableKey::O;
    case Qt::Key_P:
        return TableKey::P;
    case Qt::Key_R:
        return TableKey::R;
    case Qt::Key_S:
        return TableKey::S;
    case Qt::Key_U:
        return TableKey::U;
    case Qt::Key_V:
        return TableKey::V;
    case Qt::Key_Plus:
        // Off the keypad, plus counts as Equals, so both the plus and equals keys give Equals.
        return keypad ? TableKey::NumPadPlus : TableKey::Equals;
    case Qt::Key_Equal:
        return TableKey::Equals;
    case Qt::Key_Minus:
    // Minus and underscore both give Minus, or NumPadMinus when the keypad flag is set.
    case Qt::Key_Underscore:
        return keypad ? TableKey::NumPadMinus : TableKey::Minus;
    case Qt::Key_Comma:
    // Comma and "<" give Comma, and full stop and ">" give FullStop.
    case Qt::Key_Less:
        return TableKey::Comma;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return TableKey::FullStop;
    default:
        return std::nullopt;
    }
}

bool hasPlayModifiers(const QKeyEvent& event) {
    // Meta does not count.
    return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

} // namespace brelvan::app
