/*
 * Provides the float triple that the rotation, plane and spline code builds on, with arithmetic,
 * projection, angles and movement helpers. Directions shorter than kEpsilon normalise to zero, and
 * callers test for that instead of meeting NaN. Most functions are pure; SmoothDamp also updates a
 * velocity that the caller carries from step to step. It converts to and from Vector2 implicitly,
 * dropping z or setting it to 0.
 */
#pragma once

#include "Vantor/Math/Mathf.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

// A 3D vector; equality is approximate (squared distance below 1e-10), as the engine's.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Drops z silently, so a trip through Vector2 and back returns z as 0.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back;
    // The length at or below which Normalize gives up on a direction; Quaternion's axis and
    // forward checks use it too.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    // Indices 0 and 1 select x and y; any other index selects z, with no range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector3 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }

    // Yields either a unit vector or exactly zero, so a caller can detect failure by a zero
    // length.
    static Vector3 Normalize(Vector3 v) {
        float m = v.magnitude();
        return m > kEpsilon ? Vector3(v.x / m, v.y / m, v.z / m) : Vector3();
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, with a length of |a||b| times the sine of the angle, so it
    // vanishes for parallel vectors. Swapping the operands flips the sign: right cross up is
    // forward, up cross right is back.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // A target within reach is returned exactly, so repeated steps arrive instead of hovering
    // around it. From the origin towards (0, 0, 10), a step of 4 gives (0, 0, 4); a negative step
    // moves away.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
        float sq = d.sqrMagnitude();
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        float m = Mathf::Sqrt(sq);
        return {current.x + d.x / m * maxDistanceDelta, current.y + d.y / m * maxDistanceDelta,
                current.z + d.z / m * maxDistanceDelta};
    }
    // The critically damped spring step towards target; the caller keeps the velocity between
    // steps. It never overshoots: on reaching the target it stops there with zero velocity.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        // The floor keeps the division for omega finite when smoothTime is zero or negative.
        smoothTime = Mathf::Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // A rational approximation of exp(-x), the decay over this step. For x = 1 it gives 1 /
        // 2.715 = 0.3683, against the exact 0.3679.
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        // Kept because target is moved below, while the overshoot test needs the real one.
        const Vector3 original = target;
        // Limiting the offset limits how fast the spring pulls, which is how maxSpeed takes
        // effect.
        Vector3 change = ClampMagnitude(Vector3(current.x - target.x, current.y - target.y, current.z - target.z),
                                        maxSpeed * smoothTime);
        // Shifts the goal to match the limited offset, so that target + change is still the
        // current position.
        target = {current.x - change.x, current.y - change.y, current.z - change.z};
        // Must be computed before currentVelocity is overwritten, as both results below depend on
        // the old velocity.
        const Vector3 temp((currentVelocity.x + omega * change.x) * deltaTime,
                           (currentVelocity.y + omega * change.y) * deltaTime,
                           (currentVelocity.z + omega * change.z) * deltaTime);
        currentVelocity = {(currentVelocity.x - omega * temp.x) * e, (currentVelocity.y - omega * temp.y) * e,
                           (currentVelocity.z - omega * temp.z) * e};
        // From 0 towards 10 at rest, with smoothTime 1, deltaTime 0.5 and no speed limit reached:
        // omega is 2, change and temp are -10, the result is 10 - 20 * 0.3683 = 2.63 and the
        // velocity 7.37.
        Vector3 result(target.x + (change.x + temp.x) * e, target.y + (change.y + temp.y) * e,
                       target.z + (change.z + temp.z) * e);
        const Vector3 toTarget(original.x - current.x, original.y - current.y, original.z - current.z);
        const Vector3 past(result.x - original.x, result.y - original.y, result.z - original.z);
        // A positive dot means the result lies beyond the target as seen from the start. Moving
        // from 0 to 10 and landing on 10.5 gives 10 * 0.5 = 5, so it snaps back. Starting exactly
        // on the target gives 0 and does not snap.
        if (Dot(toTarget, past) > 0.0f) {
            result = original;
            currentVelocity = {0.0f, 0.0f, 0.0f};
        }
        return result;
    }
    // Scales down only vectors that are too long and keeps their direction; the squared test
    // spares the root for the rest.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) {
            float m = Mathf::Sqrt(sq);
            return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
        }
        return v;
    }
    // onNormal need not be unit length, since the dot is divided by its squared length. (3, 4, 0)
    // onto (2, 0, 0) gives d = 6 / 4 = 1.5 and the result (3, 0, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        // A direction of almost no length would divide by about zero; ProjectOnPlane then returns
        // its vector unchanged.
        if (sq < Mathf::Epsilon) return zero;
        float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    // Assumes a unit normal, as nothing divides by its length. (1, -1, 0) off (0, 1, 0) has a dot
    // of -1, so f is 2 and the result is (1, 1, 0).
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        // Taking one root of the product spares a second root for the separate lengths.
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Keeps a cosine rounded past 1 from turning into NaN in Acos.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // The axis only chooses the sign and is not used to project the vectors. From right to up the
    // cross product is forward, so the angle is 90 about forward and -90 about back.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float unsignedAngle = Angle(from, to);
        Vector3 c = Cross(from, to);
        return unsignedAngle * Mathf::Sign(Dot(axis, c));
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Tolerates gaps up to about 1e-5 overall, not per axis. The test is false for NaN, so a
    // vector holding NaN is not even equal to itself.
    friend bool operator==(Vector3 a, Vector3 b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
    }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

// These constants fix the axes the rotation code relies on: x right, y up and z forward.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace Vantor
