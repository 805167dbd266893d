#pragma once

#include <cstddef>

namespace brelvan::table {

// The action panel's buttons, in their order on the panel.
enum class ActionButton { HitOrDeal, Stand, DoubleDown, Split, Surrender };
inline constexpr std::size_t ActionButtonCount = 5;

constexpr std::size_t buttonIndex(ActionButton button) {
    return static_cast<std::size_t>(button);
}

// How a button looks: normal, lit under the pointer, or pressed.
enum class ButtonLook { Normal, Lit, Pressed };

} // namespace brelvan::table
