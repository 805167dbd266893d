#pragma once

#include <cstddef>
#include <string_view>

namespace brelvan::settings {

// A player's name is the base of its file name in the Data folder and a key and value of
// KVQ.DAT, so only names that stay one plain file name and one plain entry are accepted.
enum class NameProblem {
    None,
    Blank,
    // One of \ / : * ? " < > | or the full stop.
    ForbiddenCharacter,
    // A line break or other control character, or one of = [ ] ; that would change KVQ.DAT.
    SettingsCharacter,
    // CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9: device names on some systems.
    ReservedName,
    TooLong,
};

// The ten characters a name may not hold, in the order the player is told them.
inline constexpr std::string_view ForbiddenNameCharacters = "\\/:*?\"<>|.";
inline constexpr std::size_t MaxNameCharacters = 100;
// A file name has at most 255 bytes; ".GAM" takes four of them.
inline constexpr std::size_t MaxNameBytes = 250;

// True when the name holds none of the ten forbidden characters.
bool validateGamblersName(std::string_view name);

// The first problem of a name, judged as it will be stored (without leading and trailing
// blanks).
NameProblem playerNameProblem(std::string_view name);
bool isSafePlayerName(std::string_view name);

} // namespace brelvan::settings
