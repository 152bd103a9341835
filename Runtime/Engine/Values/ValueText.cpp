#include "Runtime/Engine/Values/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Quorvik::Engine {

std::string ValueText::Float(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0f) {
        return std::signbit(value) ? "-0" : "0";
    }
    // The shortest round-trip digits, then laid out: digits past them are zeros, not the
    // float's exact binary expansion.
    char buffer[64];
    auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, sci.ptr);
    const std::size_t mark = text.find('e');
    const int exponent = std::atoi(text.c_str() + mark + 1);
    if (exponent < -4 || exponent >= 15) {
        text[mark] = 'E';
        return text;
    }
    std::string sign;
    std::string digits;
    for (std::size_t i = 0; i < mark; ++i) {
        if (text[i] == '-') {
            sign = "-";
        } else if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    }
    if (static_cast<std::size_t>(point) >= digits.size()) {
        return sign + digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
}

std::string ValueText::Fixed(float value, int digits) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string();
}

}  // namespace Quorvik::Engine
