#pragma once

#include <QColor>

#include <cstdint>

namespace brelvan::app {

// Screen colours are kept as the settings store them: blue * 65536 + green * 256 + red.
inline constexpr std::int32_t DefaultScreenColour = 65535; // yellow

inline QColor colourFromScreenColour(std::int32_t colour) {
    return {colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff};
}

inline std::int32_t screenColourOf(const QColor& colour) {
    return colour.blue() * 65536 + colour.green() * 256 + colour.red();
}

} // namespace brelvan::app
