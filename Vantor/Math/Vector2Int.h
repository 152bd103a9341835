/*
 * Provides an integer pair for grid-like coordinates, with exact arithmetic and comparison. It
 * converts to Vector2 implicitly, while the way back is explicit through the floor, ceiling or
 * round helpers. Lengths and distances come back as float, but the squared length stays an
 * integer. The integer operations do not check for overflow.
 */
#pragma once

#include <cstdint>

#include "Vantor/Math/Vector2.h"

namespace Vantor {

// A 2D integer vector; equality is exact.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // Being implicit, this lets an integer vector be passed where a Vector2 is expected.
    // Components beyond 2^24 may be rounded, as a float cannot hold every such integer.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero, one, up, down, left, right;

    // Any index other than 0 selects y, with no range check.
    int32_t operator[](int i) const { return i == 0 ? x : y; }
    int32_t& operator[](int i) { return i == 0 ? x : y; }
    // The sum of squares must fit in 32 bits: (30000, 30000) gives 1.8 billion, just under the
    // limit of about 2.147 billion.
    int32_t sqrMagnitude() const { return x * x + y * y; }
    // The sum is formed in integers before the conversion, so sqrMagnitude()'s range limit applies
    // here too.
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(x * x + y * y)); }
    void Set(int32_t x_, int32_t y_) { x = x_; y = y_; }

    static float Distance(Vector2Int a, Vector2Int b) {
        // The differences are integers but are squared as floats, so distant points do not
        // overflow in the squares; the differences themselves must still fit.
        float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
        return Mathf::Sqrt(dx * dx + dy * dy);
    }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Each component is rounded on its own, by the rule of the matching Mathf function.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component, as Scale does.
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int32_t d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int32_t d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Integer division truncates towards zero: (-3, 3) / 2 gives (-1, 1), not (-2, 1). The divisor
    // must not be zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int32_t d) { return {a.x / d, a.y / d}; }
    Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    // Chosen when both sides are integer vectors, so the tolerance of the Vector2 comparison plays
    // no part.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }
};

// Defined after the struct, once the type is complete; the directions match those of Vector2, with
// y up.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace Vantor
