/*
 * Stores a rotation as four floats and combines rotations, or turns vectors, through operator*.
 * The short operations are inline here, while those needing trigonometry are defined in the source
 * file. Turning a vector and comparing by dot product both assume unit length, which the
 * constructors do not enforce; Normalize restores it. Static methods return new values, while the
 * Set methods and the argument-free Normalize change the object.
 */
#pragma once

#include "Vantor/Math/Vector3.h"

namespace Vantor {

// A rotation (x, y, z, w). Euler angles are degrees applied z, then x, then y; equality
// compares by dot product, as the engine's.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // With w at 1 a default-constructed quaternion is the identity, not an all-zero value.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;
    static constexpr float kEpsilon = 0.000001f;

    // Indices 0 to 2 select x, y and z; any other index selects w, with no range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float x_, float y_, float z_, float w_) { x = x_; y = y_; z = z_; w = w_; }

    // Degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    Quaternion normalized() const { return Normalize(*this); }
    // The call with an argument picks the static overload, so this does not recurse.
    void Normalize() { *this = Normalize(*this); }
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Identity (and no warning) for a zero forward; a forward parallel to up turns from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // The Hamilton product: lhs * rhs applies rhs first and then lhs, so swapping the operands
    // generally changes the result.
    friend Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    // Expands q into a rotation matrix and multiplies, which is a pure rotation only for a unit q.
    // For a quarter turn about y, wy is 1 and yy is 1, so (0, 0, 1) becomes (1, 0, 0).
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
    }
    // For unit quaternions the dot is 1 at equality. q and -q turn vectors alike but have a dot of
    // -1, so they compare unequal here, while Angle() reports 0 between them.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

// Defined after the struct because a constexpr member of its own type needs the type complete;
// inline lets many source files include it.
inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace Vantor
