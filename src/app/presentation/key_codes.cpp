#include "app/presentation/key_codes.h"

#include "core/table/table_input.h"

#include <QKeyEvent>

namespace brelvan::app {

int tableKeyCode(const QKeyEvent& event) {
    namespace key = table::key;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (event.key()) {
    case Qt::Key_Escape:
        return key::Escape;
    case Qt::Key_Left:
        return key::Left;
    case Qt::Key_Right:
        return key::Right;
    case Qt::Key_B:
        return key::B;
    case Qt::Key_D:
        return key::D;
    case Qt::Key_H:
        return key::H;
    case Qt::Key_O:
        return key::O;
    case Qt::Key_P:
        return key::P;
    case Qt::Key_R:
        return key::R;
    case Qt::Key_S:
        return key::S;
    case Qt::Key_U:
        return key::U;
    case Qt::Key_V:
        return key::V;
    case Qt::Key_Plus:
        return keypad ? key::NumPadPlus : key::Equals;
    case Qt::Key_Equal:
        return key::Equals;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return keypad ? key::NumPadMinus : key::Minus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return key::Comma;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return key::FullStop;
    default:
        return 0;
    }
}

bool hasPlayModifiers(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

} // namespace brelvan::app
