/*
 * Builds rectangles from 3D corners, from flat corners with a depth, or from a padded size, and
 * gives them equality, a hash and text. The padded form works out flat corners and passes them to
 * the flat form.
 */
#include "Runtime/Engine/Values/CornersValue.h"

#include <charconv>

#include "Runtime/Engine/Values/PaddingValue.h"
#include "Runtime/Engine/Values/ValueHash.h"

namespace Quorvik::Engine {

namespace {

bool Same(const Vantor::Vector3& a, const Vantor::Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

int32_t Hash(const Vantor::Vector3& v) {
    // The shifts make the hash depend on which axis holds a value. The left shift is done unsigned
    // so that high bits drop off without signed overflow.
    return ValueHash::Float(v.x) ^ static_cast<int32_t>(static_cast<uint32_t>(ValueHash::Float(v.y)) << 2) ^
           (ValueHash::Float(v.z) >> 2);
}

// The engine's text form of a 3D vector: "(x, y, z)" with two decimals, invariant.
std::string Text(float value) {
    char buffer[64];
    // to_chars ignores the locale, so the point stays a point. The largest float needs 39 digits,
    // a sign, the point and two decimals, 43 characters, which fits the buffer.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, end.ptr);
}
std::string Text(const Vantor::Vector3& v) { return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")"; }

}  // namespace

CornersValue CornersValue::New(Vantor::Vector3 leftBottom, Vantor::Vector3 rightBottom, Vantor::Vector3 rightTop,
                               Vantor::Vector3 leftTop) {
    return CornersValue{leftBottom, rightBottom, rightTop, leftTop};
}

CornersValue CornersValue::New(Vantor::Vector2 leftBottom, Vantor::Vector2 rightBottom, Vantor::Vector2 rightTop,
                               Vantor::Vector2 leftTop, float distance) {
    return CornersValue{{leftBottom.x, leftBottom.y, distance},
                        {rightBottom.x, rightBottom.y, distance},
                        {rightTop.x, rightTop.y, distance},
                        {leftTop.x, leftTop.y, distance}};
}

CornersValue CornersValue::New(Vantor::Vector2 size, const PaddingValue& padding, float distance) {
    // Right and top are distances inward from the far edges: a 100 by 50 size with insets of 10
    // gives x from 10 to 90 and y from 10 to 40.
    const auto [left, right, bottom, top] = padding.Values(size);
    return New(Vantor::Vector2(left, bottom), Vantor::Vector2(size.x - right, bottom),
               Vantor::Vector2(size.x - right, size.y - top), Vantor::Vector2(left, size.y - top), distance);
}

bool CornersValue::Equals(const CornersValue& other) const {
    return Same(leftBottom, other.leftBottom) && Same(rightBottom, other.rightBottom) && Same(rightTop, other.rightTop) &&
           Same(leftTop, other.leftTop);
}

int32_t CornersValue::GetHashCode() const {
    return ValueHash::Custom({Hash(leftBottom), Hash(rightBottom), Hash(rightTop), Hash(leftTop)});
}

std::string CornersValue::ToString() const {
    return "lb<" + Text(leftBottom) + ">rb<" + Text(rightBottom) + ">lt<" + Text(leftTop) + ">rt<" + Text(rightTop) + ">";
}

}  // namespace Quorvik::Engine
