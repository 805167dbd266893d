/*
 * Provides text helpers for settings values: ASCII-only case folding and comparison, blank
 * trimming, UTF-8-aware truncation, and strict number and boolean conversions. The conversions
 * share one path: trim the text, check the whole of it with looksNumeric, and parse it with
 * strtod. Whole numbers are then rounded and range-checked, and any failure raises a Fault with a
 * type-mismatch or overflow code. leadingNumber reuses mantissaLength but never throws.
 */
#include "core/util/text.h"

#include "core/shell/fault.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace brelvan::text {

namespace {

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the [+-]digits[.digits] at the start of `s`, or 0 when it holds no digit.
std::size_t mantissaLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point with no digit, as in "-" or ".", gives 0; "+.5" gives 3, and "12." also
    // gives 3.
    return digits == 0 ? 0 : i;
}

// Accepts [+-]digits[.digits][e[+-]digits] with at least one digit in the mantissa.
bool looksNumeric(std::string_view s) {
    std::size_t i = mantissaLength(s);
    if (i == 0) {
        return false;
    }
    // An exponent must have digits, so "1e" and "1e+" fail while "1e+5" passes; any other trailing
    // character, as in "1.5x", fails the final check.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

double toNumber(std::string_view s) {
    // Only spaces and tabs are trimmed, so a trailing newline makes the text non-numeric.
    const std::string_view trimmed = trim(s);
    if (!looksNumeric(trimmed)) {
        throw Fault(fault_code::TypeMismatch, "Type mismatch");
    }
    return std::strtod(std::string(trimmed).c_str(), nullptr);
}

template <class Int> Int toWhole(std::string_view s) {
    // 3.5 becomes 4 and 2.5 becomes 2.
    const double rounded = std::nearbyint(toNumber(s)); // the default mode rounds half to even
    // The range test is written negated so that the infinity strtod gives for "1e999" also fails.
    // For Int16, "32767.5" rounds to 32768 and overflows.
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw Fault(fault_code::Overflow, "Overflow");
    }
    return static_cast<Int>(rounded);
}

} // namespace

double toDouble(std::string_view s) {
    return toNumber(s);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Unlike trim, this keeps tabs.
std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

std::string upper(std::string_view s) {
    std::string result(s);
    std::transform(result.begin(), result.end(), result.begin(), upperAscii);
    return result;
}

std::string lower(std::string_view s) {
    std::string result(s);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

bool iequals(std::string_view a, std::string_view b) {
    // Texts of different lengths are never equal, even when only their case differs.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return upperAscii(x) == upperAscii(y);
           });
}

bool istartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && iequals(s.substr(0, prefix.size()), prefix);
}

bool iendsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && iequals(s.substr(s.size() - suffix.size()), suffix);
}

std::string_view leftChars(std::string_view s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A byte of the form 10xxxxxx continues a UTF-8 character; only lead bytes are counted.
        const bool continuation = (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
        if (!continuation) {
            // Cutting at the next lead byte keeps each character's continuation bytes: "héllo"
            // with count 2 gives "hé", three bytes, and count 0 gives an empty view.
            if (seen == count) {
                return s.substr(0, i);
            }
            ++seen;
        }
    }
    // A text of fewer than count characters is returned whole.
    return s;
}

std::int32_t toInt32(std::string_view s) {
    return toWhole<std::int32_t>(s);
}

std::int16_t toInt16(std::string_view s) {
    return toWhole<std::int16_t>(s);
}

double leadingNumber(std::string_view s) {
    const std::string_view text = trim(s);
    const std::size_t length = mantissaLength(text);
    // No exponent is read, so "1e5" gives 1, and this never throws.
    return length == 0 ? 0.0 : std::strtod(std::string(text.substr(0, length)).c_str(), nullptr);
}

bool toBoolean(std::string_view s) {
    const std::string_view trimmed = trim(s);
    // The words are checked before any number. Anything else, the empty text included, goes to
    // toNumber, which throws a type-mismatch Fault if the text is not numeric.
    for (std::string_view yes : {"True", "Yes", "On"}) {
        if (iequals(trimmed, yes)) {
            return true;
        }
    }
    for (std::string_view no : {"False", "No", "Off"}) {
        if (iequals(trimmed, no)) {
            return false;
        }
    }
    return toNumber(trimmed) != 0.0;
}

} // namespace brelvan::text
