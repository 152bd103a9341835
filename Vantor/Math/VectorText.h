#pragma once

#include <charconv>
#include <string>

#include "Vantor/Math/Vector3.h"

namespace Vantor {

// The engine's short text of a vector: "(x, y, z)" with two decimals, invariant.
inline std::string ToText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("NaN");
}

inline std::string ToText(Vector3 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")"; }

}  // namespace Vantor
