#pragma once

#include "core/guide/placement.h"

class QWidget;

namespace brelvan::app {

// Where the table window shows the table, as the guide places itself by it: at the table's own
// size the window's outer rectangle; on a larger window that rectangle enlarged with the table
// and laid round the enlarged table, so that the guide stands beside the table and points at
// its spot, not at the bare felt around it.
guide::ScreenRect tableOnScreen(const QWidget& window);

} // namespace brelvan::app
