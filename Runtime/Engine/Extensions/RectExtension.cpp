#include "Runtime/Engine/Extensions/RectExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Quorvik::Engine {
namespace {

// A float outside the 32-bit range would make the cast undefined.
int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

Vantor::Rect RectExtension::ExtToRect(Vantor::RectInt rect) {
    float x = static_cast<float>(rect.x);
    float y = static_cast<float>(rect.y);
    float width = static_cast<float>(rect.width);
    float height = static_cast<float>(rect.height);
    return {std::min(x, x + width), std::min(y, y + height), width, height};
}

Vantor::RectInt RectExtension::ExtToRectInt(Vantor::Rect rect) {
    return {Truncate(rect.x), Truncate(rect.y), Truncate(rect.width), Truncate(rect.height)};
}

Vantor::Vector2 RectExtension::ToVector(Vantor::Vector2Int vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

Vantor::Vector2Int RectExtension::ToVector(Vantor::Vector2 vector) { return {Truncate(vector.x), Truncate(vector.y)}; }

}  // namespace Quorvik::Engine
