#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small text helpers shared by the core. Letter case is folded for ASCII only:
// settings files and card names are plain ASCII, and anything else is compared as bytes.
namespace brelvan::text {

bool isBlank(char c);
std::string_view trim(std::string_view s);
std::string_view trimSpaces(std::string_view s);
std::string upper(std::string_view s);
std::string lower(std::string_view s);
bool iequals(std::string_view a, std::string_view b);
bool istartsWith(std::string_view s, std::string_view prefix);
bool iendsWith(std::string_view s, std::string_view suffix);

// The first `count` characters of a UTF-8 text, never splitting a character.
std::string_view leftChars(std::string_view s, std::size_t count);

// Converts a settings text to a whole number the way a user expects: blanks around it are
// ignored, a fraction is rounded half to even ("2.5" gives 2), and anything that is not a
// number, or does not fit, raises a Fault (type mismatch or overflow).
std::int32_t toInt32(std::string_view s);
std::int16_t toInt16(std::string_view s);
// A number with a full stop for its decimals, blanks around it ignored; anything else raises
// a type-mismatch Fault.
double toDouble(std::string_view s);

// The number a text starts with, after any blanks: an optional sign, digits and a decimal
// fraction ("12abc" gives 12, "-1.5" gives -1.5); 0 when it starts with no number.
double leadingNumber(std::string_view s);

// "True"/"False" (or "Yes"/"No", "On"/"Off") in any letter case, or a number: 0 is false, any other
// number true.
bool toBoolean(std::string_view s);

} // namespace brelvan::text
