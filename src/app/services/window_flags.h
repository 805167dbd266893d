#pragma once

#include <Qt>

namespace brelvan::app {

// Windows of a fixed size offer only what works on them. Without CustomizeWindowHint a
// window manager is free to add minimise and maximise buttons that do nothing on a fixed
// window, so every fixed window asks for its buttons one by one.

// Dialogs and message boxes: a title and a close button.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The table: it may be minimised, and enlarged or maximised, which enlarges the whole table.
inline constexpr Qt::WindowFlags TableWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace brelvan::app
