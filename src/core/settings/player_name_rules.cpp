#include "core/settings/player_name_rules.h"

#include "core/util/text.h"

#include <algorithm>
#include <array>
#include <string>

namespace brelvan::settings {

namespace {

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool isReserved(std::string_view name) {
    static constexpr std::array<std::string_view, 4> Devices = {"CON", "PRN", "AUX", "NUL"};
    const std::string upper = text::upper(name);
    if (std::find(Devices.begin(), Devices.end(), upper) != Devices.end()) {
        return true;
    }
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

} // namespace

bool validateGamblersName(std::string_view name) {
    return name.find_first_of(ForbiddenNameCharacters) == std::string_view::npos;
}

NameProblem playerNameProblem(std::string_view name) {
    const std::string_view trimmed = text::trim(name);
    if (trimmed.empty()) {
        return NameProblem::Blank;
    }
    if (!validateGamblersName(trimmed)) {
        return NameProblem::ForbiddenCharacter;
    }
    if (std::any_of(trimmed.begin(), trimmed.end(), isControl) ||
        trimmed.find_first_of("=[];") != std::string_view::npos) {
        return NameProblem::SettingsCharacter;
    }
    if (isReserved(trimmed)) {
        return NameProblem::ReservedName;
    }
    if (trimmed.size() > MaxNameBytes || characterCount(trimmed) > MaxNameCharacters) {
        return NameProblem::TooLong;
    }
    return NameProblem::None;
}

bool isSafePlayerName(std::string_view name) {
    return name == text::trim(name) && playerNameProblem(name) == NameProblem::None;
}

} // namespace brelvan::settings
