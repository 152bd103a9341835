/*
 * Writes numbers as text by taking the shortest scientific form from std::to_chars and laying its
 * digits out again. FormatNumber splits that form into sign, digits and exponent, then chooses the
 * layout by where the decimal point falls. Fixed bypasses this and asks std::to_chars for a set
 * number of decimals.
 */
#include "Runtime/Engine/Values/ValueText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Quorvik::Engine {
namespace {

// The platform's default number text: shortest round-trip digits, fixed notation unless the
// decimal exponent is above `precision` digits or below -4, then "E+XX" scientific.
template <typename F>
std::string FormatNumber(F value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    (void)ec;
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.remove_prefix(1);
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') digits += c;
    }
    // 123.45 arrives as 1.2345e+02: exponent 2 gives position 3, which splits the digits 12345
    // into 123 and 45.
    const int position = exponent + 1;  // digits before the decimal point
    std::string out = negative ? "-" : "";
    // With precision 7, 1234567 has position 7 and stays plain, while 1e7 has position 8 and
    // becomes 1E+07.
    if (position > precision || position < -3) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (position <= 0) {
        // 0.05 has exponent -2 and position -1, so one zero goes between the point and the 5.
        out += "0." + std::string(static_cast<size_t>(-position), '0') + digits;
    } else if (static_cast<size_t>(position) >= digits.size()) {
        // 1200 has the digits 12 and position 4, so two zeros are appended.
        out += digits + std::string(static_cast<size_t>(position) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(position)) + "." + digits.substr(static_cast<size_t>(position));
    }
    return out;
}

}  // namespace

std::string ValueText::Float(float value) { return FormatNumber(value, 7); }
std::string ValueText::Double(double value) { return FormatNumber(value, 15); }

std::string ValueText::Fixed(float value, int digits) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    // Text that does not fit the 64 characters makes std::to_chars report an error, and the result
    // is an empty string.
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}

}  // namespace Quorvik::Engine
