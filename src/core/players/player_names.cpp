/*
 * Name helpers for new players: proper casing, and a clash check against the listed names that
 * ignores letter case.
 */
#include "core/players/player_names.h"

#include "core/util/text.h"

#include <algorithm>
#include <cctype>

namespace brelvan::players {

std::string properCase(std::string_view name) {
    std::string result(name);
    bool wordStart = true;
    for (char& c : result) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalpha(byte)) {
            c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
            wordStart = false;
        } else {
            // Only a space starts a new word: "o'NEIL smith-JONES" becomes "O'neil Smith-jones",
            // and bytes from 0x80 up stay as they are.
            wordStart = c == ' ';
        }
    }
    return result;
}

bool nameTaken(std::string_view name, const std::vector<std::string>& existing) {
    return std::any_of(existing.begin(), existing.end(),
                       [&](const std::string& other) { return text::iequals(other, name); });
}

} // namespace brelvan::players
