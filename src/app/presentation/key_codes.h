#pragma once

#include "core/table/table_key.h"

#include <optional>

class QKeyEvent;

namespace brelvan::app {

// The table's key for a key press, or nothing for a key the table does not use. The numeric
// pad's plus and minus differ from the main keyboard's.
std::optional<table::TableKey> tableKey(const QKeyEvent& event);

// Shift, Ctrl or Alt held.
bool hasPlayModifiers(const QKeyEvent& event);

} // namespace brelvan::app
