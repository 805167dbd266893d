/*
 * Filters keys typed into settings text boxes: each filter takes the key and the box's state
 * before the key lands, and returns the key to insert, a changed key, or 0 to refuse it. The
 * number filter checks signs, the decimal separator and digits. For digits with a decimal limit,
 * it builds the text the key would produce and counts the decimals in it. The name filter
 * upper-cases the first letter of a name and of each word.
 */
#include "core/settings/key_filters.h"

#include <algorithm>

namespace brelvan::settings {

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Upper case for the Latin letters a name is typed with; other characters stay as they are.
char32_t upperLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - U'a' + U'A';
    }
    // Lower-case letters in this range map to their upper-case forms 0x20 lower. For example, 0xE0
    // becomes 0xC0, while 0xF7 is excluded and passes through unchanged.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    return c;
}

// Clamps the selection so the replace never runs past the text: with text "12", selectionStart 5
// and length 4, start becomes 2 and length 0, so the key is appended.
std::u32string afterTyping(const TextBoxState& box, char32_t key) {
    const auto size = static_cast<int>(box.text.size());
    const int start = std::clamp(box.selectionStart, 0, size);
    const int length = std::clamp(box.selectionLength, 0, size - start);
    std::u32string result = box.text;
    result.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), 1, key);
    return result;
}

} // namespace

char32_t numericKeyFilter(char32_t key, const TextBoxState& box, bool allowDecimals,
                          std::optional<int> maxDecimals, char32_t decimalSeparator) {
    if (key == KeyBackspace || key == KeyPaste) {
        return key;
    }
    if (key == U'+' || key == U'-') {
        // A sign is accepted only when the caret is at position 0.
        return box.selectionStart == 0 ? key : 0;
    }
    if (key == decimalSeparator) {
        // Any separator already in the text refuses a new one, even one inside the selection being
        // typed over.
        const bool hasSeparator = box.text.find(decimalSeparator) != std::u32string::npos;
        return (!allowDecimals || hasSeparator) ? 0 : key;
    }
    if (isDigit(key)) {
        if (!maxDecimals) {
            return key;
        }
        const std::u32string result = afterTyping(box, key);
        const auto separator = result.find(decimalSeparator);
        // Counts the characters after the first separator. For example, "1.2" with the caret at
        // the end plus '5' gives "1.25": size 4 minus separator index 1 minus 1 is 2 decimals,
        // refused when maxDecimals is 1.
        const auto decimals = separator == std::u32string::npos ? 0 : result.size() - separator - 1;
        return static_cast<int>(decimals) > *maxDecimals ? 0 : key;
    }
    return 0;
}

char32_t nameKeyFilter(const TextBoxState& box, char32_t key) {
    if (box.text.empty()) {
        return key == U' ' ? 0 : upperLetter(key);
    }
    // Looks at the last character of the text, not at the character before the caret.
    const bool afterSpace = box.text.back() == U' ';
    const bool replacingFromStart = box.selectionStart == 0 && box.selectionLength > 0;
    return (afterSpace || replacingFromStart) ? upperLetter(key) : key;
}

} // namespace brelvan::settings
