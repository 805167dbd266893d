#pragma once

#include "core/settings/ini_file.h"

#include <optional>

namespace brelvan::settings {

// The size the player gave the table window, kept in the main settings store.
struct TableWindowSize {
    int width = 0;
    int height = 0;
    bool maximised = false;

    bool operator==(const TableWindowSize&) const = default;
};

struct SizeLimits {
    int minimumWidth = 0;
    int minimumHeight = 0;
    int maximumWidth = 0; // the screen's room for the window
    int maximumHeight = 0;
};

// The stored size, each side kept within the limits (a window smaller than the table's own
// size, or larger than the screen, is never restored). Nothing when no size was stored or
// the stored one is not a pair of whole numbers.
std::optional<TableWindowSize> readTableWindowSize(const IniFile& store, const SizeLimits& limits);

// Writes the size in one atomic write; false when the file could not be written.
bool saveTableWindowSize(const IniFile& store, const TableWindowSize& size);

} // namespace brelvan::settings
