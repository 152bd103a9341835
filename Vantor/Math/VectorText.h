#pragma once

#include <charconv>
#include <string>

#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// The engine's short text of a vector: "(x, y, z)" with two decimals, invariant.
inline std::string ToText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("NaN");
}

inline std::string ToText(Vector3 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")"; }
inline std::string ToText(Vector2 v) { return "(" + ToText(v.x) + ", " + ToText(v.y) + ")"; }
inline std::string ToText(Vector2Int v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
// "(x:0.00, y:0.00, width:0.00, height:0.00)".
inline std::string ToText(const Rect& r) {
    return "(x:" + ToText(r.x) + ", y:" + ToText(r.y) + ", width:" + ToText(r.width) + ", height:" + ToText(r.height) +
           ")";
}

}  // namespace Vantor
