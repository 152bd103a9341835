/*
 * Converts between world vectors and the plane coordinates, depth and turn angle of a grid across
 * one axis. The projection and depth functions pick components, and together they rebuild the
 * vector they took apart. The angle functions go through quaternions and turn about the normal
 * that ExtLookUpward gives, so ExtQuaternionToAngle recovers the angle given to
 * ExtQuaternionFromAngle, brought into [0, 360).
 */
#include "Runtime/Engine/Grid/AxisExtension.h"

#include <cmath>

namespace Quorvik::Engine {

namespace {

constexpr float Deg2Rad = 3.14159274f / 180.0f;
constexpr float Rad2Deg = 180.0f / 3.14159274f;

// The axis must have unit length. A quaternion holds the half angle, so 90 degrees about y gives
// about (0, 0.707, 0, 0.707).
Vantor::Quaternion AngleAxis(float degrees, float nx, float ny, float nz) {
    const float half = degrees * Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return Vantor::Quaternion(nx * s, ny * s, nz * s, std::cos(half));
}

// The product applies b first, then a.
Vantor::Quaternion Multiply(const Vantor::Quaternion& a, const Vantor::Quaternion& b) {
    return Vantor::Quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                              a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                              a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                              a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

// Holds for unit quaternions only; t is twice q x v and serves both terms.
Vantor::Vector3 Rotate(const Vantor::Quaternion& q, Vantor::Vector3 v) {
    // v' = v + 2w (q x v) + 2 q x (q x v)
    const float tx = 2.0f * (q.y * v.z - q.z * v.y);
    const float ty = 2.0f * (q.z * v.x - q.x * v.z);
    const float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return Vantor::Vector3(v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
                           v.z + q.w * tz + (q.x * ty - q.y * tx));
}

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.000001 rounds to exactly 360
// when 360 is added, which the last line turns into 0.
float NonNegative(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    return a >= 360.0f ? 0.0f : a;
}

// The engine's Euler angles (z, then x, then y applied): the y and z angles in degrees.
float EulerY(const Vantor::Quaternion& q) {
    return std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Rad2Deg;
}
float EulerZ(const Vantor::Quaternion& q) {
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Rad2Deg;
}

}  // namespace

Vantor::Vector3 AxisExtension::ExtVectorFromProject(Axis axis, Vantor::Vector2 project) {
    switch (axis) {
        case Axis::Y: return Vantor::Vector3(project.x, 0.0f, project.y);
        // Here u runs along z and v along y: (2, 3) becomes (0, 3, 2).
        case Axis::X: return Vantor::Vector3(0.0f, project.y, project.x);
        case Axis::Z: return Vantor::Vector3(project.x, project.y, 0.0f);
    }
    return Vantor::Vector3(0.0f, 0.0f, 0.0f);
}

Vantor::Vector2 AxisExtension::ExtVectorToProject(Axis axis, Vantor::Vector3 vector) {
    switch (axis) {
        case Axis::Y: return {vector.x, vector.z};
        case Axis::X: return {vector.z, vector.y};
        case Axis::Z: return {vector.x, vector.y};
    }
    return {0.0f, 0.0f};
}

float AxisExtension::ExtDepthFromVector(Axis axis, Vantor::Vector3 vector) {
    switch (axis) {
        case Axis::Y: return vector.y;
        case Axis::X: return vector.x;
        case Axis::Z: return vector.z;
    }
    return 0.0f;
}

Vantor::Vector3 AxisExtension::ExtDepthToVector(Axis axis, Vantor::Vector3 vector, float depth) {
    switch (axis) {
        case Axis::Y: vector.y = depth; break;
        case Axis::X: vector.x = depth; break;
        case Axis::Z: vector.z = depth; break;
    }
    return vector;
}

Vantor::Vector3 AxisExtension::ExtLookUpward(Axis axis) {
    switch (axis) {
        case Axis::Y: return Vantor::Vector3(0.0f, 1.0f, 0.0f);
        case Axis::X: return Vantor::Vector3(1.0f, 0.0f, 0.0f);
        // The normal points to negative z while the depth is plain z, so a greater depth lies
        // against the normal.
        case Axis::Z: return Vantor::Vector3(0.0f, 0.0f, -1.0f);
    }
    return Vantor::Vector3(0.0f, 0.0f, 0.0f);
}

Vantor::Quaternion AxisExtension::ExtQuaternionFromAngle(Axis axis, float angle) {
    switch (axis) {
        case Axis::Y: return AngleAxis(angle, 0.0f, 1.0f, 0.0f);
        case Axis::X: return AngleAxis(angle, 1.0f, 0.0f, 0.0f);
        case Axis::Z: return AngleAxis(angle, 0.0f, 0.0f, -1.0f);
    }
    return Vantor::Quaternion(0.0f, 0.0f, 0.0f, 1.0f);
}

float AxisExtension::ExtQuaternionToAngle(Axis axis, const Vantor::Quaternion& quaternion) {
    switch (axis) {
        case Axis::Y: return NonNegative(EulerY(quaternion));
        // A turn about x has no z angle to read, so a 90 degree y turn is applied first to make it
        // one. For 90 degrees the product is (0.5, 0.5, 0.5, 0.5), and EulerZ takes atan2(1, 0),
        // which is 90.
        case Axis::X: return NonNegative(EulerZ(Multiply(quaternion, AngleAxis(90.0f, 0.0f, 1.0f, 0.0f))));
        // The turn was made about negative z, so the z angle has the opposite sign.
        case Axis::Z: return NonNegative(-EulerZ(quaternion));
    }
    return 0.0f;
}

// In plane coordinates angle 0 looks along +v and 90 along +u for each axis: at 90, Y gives (1, 0,
// 0), X gives (0, 0, 1) and Z gives (1, 0, 0).
Vantor::Vector3 AxisExtension::ExtLookFromAngle(Axis axis, float angle) {
    switch (axis) {
        case Axis::Y: return Rotate(ExtQuaternionFromAngle(axis, angle), Vantor::Vector3(0.0f, 0.0f, 1.0f));
        case Axis::X:
        case Axis::Z: return Rotate(ExtQuaternionFromAngle(axis, angle), Vantor::Vector3(0.0f, 1.0f, 0.0f));
    }
    return Vantor::Vector3(0.0f, 0.0f, 1.0f);
}

}  // namespace Quorvik::Engine
