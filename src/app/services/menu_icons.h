#pragma once

#include <QIcon>

namespace brelvan::app {

inline constexpr int MenuIconCount = 16;

// The icon drawn beside menu items, by number (0..15).
QIcon menuIcon(int number);

} // namespace brelvan::app
