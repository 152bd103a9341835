/*
 * Does whole-number 3D arithmetic and bridges to the float and 2D vector types. Values widen to
 * Vector3 implicitly, while the way back goes through the named floor, ceil and round helpers, so
 * the caller picks the rounding. Operations take and return copies, apart from Set, the compound
 * assignments and the writable index.
 */
#pragma once

#include <cstdint>

#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// A 3D integer vector; equality is exact.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    // A float holds whole numbers exactly only up to 16777216 in size, so larger components may be
    // rounded here.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Explicit because z is dropped.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    // Only declared here, since the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector3Int zero, one, up, down, left, right, forward, back;

    int32_t operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // An index other than 0 or 1 reaches z, with no range check.
    int32_t& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // The sum is formed in int32_t and must stay within 2147483647: (30000, 30000, 0) gives
    // 1800000000, which fits.
    int32_t sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    void Set(int32_t x_, int32_t y_, int32_t z_) { x = x_; y = y_; z = z_; }

    // (1, 2, 3) and (4, 6, 3) differ by (-3, -4, 0), so the squared length is 25 and the distance
    // 5.
    static float Distance(Vector3Int a, Vector3Int b) { return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Multiplies component by component, as Scale does; it is not a dot product.
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int32_t d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int32_t d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Integer division cuts toward zero, so -7 / 2 gives -3, not -4. d must not be zero.
    friend constexpr Vector3Int operator/(Vector3Int a, int32_t d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
    Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace Vantor
