#pragma once

#include <cstddef>

namespace brelvan::table {

// The keys the table acts on. The numeric pad's plus and minus are keys of their own.
enum class TableKey {
    Escape,
    Left,
    Right,
    B,
    D,
    H,
    O,
    P,
    R,
    S,
    U,
    V,
    NumPadPlus,
    NumPadMinus,
    Equals,
    Comma,
    Minus,
    FullStop,
};
inline constexpr std::size_t TableKeyCount = 18;

} // namespace brelvan::table
