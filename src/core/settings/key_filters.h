#pragma once

#include <optional>
#include <string>

namespace brelvan::settings {

// What a text box holds when a key is typed into it: its text (as characters), the caret
// position and the length of the selection that starts at the caret.
struct TextBoxState {
    std::u32string text;
    int selectionStart = 0;
    int selectionLength = 0;
};

inline constexpr char32_t KeyBackspace = 8;
inline constexpr char32_t KeyPaste = 22; // Ctrl+V

// The key to accept in a number box, or 0 to refuse it. Digits, backspace and paste are
// accepted; a sign only at the start; the decimal separator only where decimals are allowed
// and the box has none yet; and, with a maximum number of decimals, no digit that would
// leave more decimals than that.
char32_t numericKeyFilter(char32_t key, const TextBoxState& box, bool allowDecimals,
                          std::optional<int> maxDecimals, char32_t decimalSeparator);

// The key to use in a name box: words start with a capital letter; a name never starts with
// a space (0 refuses the key).
char32_t nameKeyFilter(const TextBoxState& box, char32_t key);

} // namespace brelvan::settings
