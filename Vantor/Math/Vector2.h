/*
 * Provides a float pair with the usual vector arithmetic, distances, angles and stepping helpers.
 * Most operations are pure and return new values; Set, Normalize, the mutable index and the
 * compound assignments change the object. Lengths near zero are handled explicitly in normalising
 * and angle code, while operator/ divides without a check. Angles are in degrees.
 */
#pragma once

#include "Vantor/Math/Mathf.h"

namespace Vantor {

struct Vector3;

// A 2D vector; equality is approximate (squared distance below 1e-10), as the engine's.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here, because the type is still incomplete inside its own definition; the
    // values follow the struct.
    static const Vector2 zero, one, up, down, left, right;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    // Any index other than 0 selects y, with no range check.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // A vector no longer than 1e-5 has no reliable direction and becomes zero, so the result is
    // either unit length or zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) { x = x_; y = y_; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // t outside 0 to 1 extrapolates beyond a or b.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // A quarter turn counterclockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        float dx = target.x - current.x, dy = target.y - current.y;
        float sq = dx * dx + dy * dy;
        // Returning the target exactly avoids both overshoot and a division by zero. The sign test
        // matters because squaring would hide a negative step, which moves away from the target
        // instead.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        float d = Mathf::Sqrt(sq);
        // From (0, 0) towards (3, 4) with a step of 2, d is 5 and the result is (1.2, 1.6).
        return {current.x + dx / d * maxDistanceDelta, current.y + dy / d * maxDistanceDelta};
    }
    // Compares squares so that the root is taken only when shortening is needed. (3, 4) limited to
    // 2.5 becomes (1.5, 2).
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) {
            float m = Mathf::Sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength};
        }
        return v;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero vector has no direction, so its angle to anything is reported as 0.
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can carry the cosine slightly past 1, outside the domain of Acos.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // The sign comes from the 2D cross product, positive when to lies counterclockwise of from.
    // From (1, 0) to (0, -1) the cross is -1, giving -90.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component; use Dot for the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Points closer than about 1e-5 are equal: a gap of 0.000005 squares to 2.5e-11 and passes,
    // 0.00002 squares to 4e-10 and does not. Such equality is not transitive, so it does not suit
    // hashing or sorted keys.
    friend bool operator==(Vector2 a, Vector2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy < 9.99999944e-11f;
    }
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

// inline gives each constant a single definition across all files that include the header.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace Vantor
