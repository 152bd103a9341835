#pragma once

#include "Runtime/Engine/Grid/Axis.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The plane coordinates (u, v) and the depth of each axis:
//   Y: (u, v) = (x, z), world (u, 0, v), depth y, normal (0, 1, 0)
//   X: (u, v) = (z, y), world (0, v, u), depth x, normal (1, 0, 0)
//   Z: (u, v) = (x, y), world (u, v, 0), depth z, normal (0, 0, -1)
// Other axis values give zeros (and leave a vector unchanged where a depth is replaced).
class AxisExtension {
public:
    static Vantor::Vector3 ExtVectorFromProject(Axis axis, Vantor::Vector2 project);
    static Vantor::Vector2 ExtVectorToProject(Axis axis, Vantor::Vector3 vector);
    static float ExtDepthFromVector(Axis axis, Vantor::Vector3 vector);
    static Vantor::Vector3 ExtDepthToVector(Axis axis, Vantor::Vector3 vector, float depth);
    static Vantor::Vector3 ExtLookUpward(Axis axis);
    // A rotation of `angle` degrees about the plane normal (identity for other axes).
    static Vantor::Quaternion ExtQuaternionFromAngle(Axis axis, float angle);
    // The angle in degrees, in [0, 360), of a rotation about the plane normal.
    static float ExtQuaternionToAngle(Axis axis, const Vantor::Quaternion& quaternion);
    // The world look vector of an angle: forward (0, 0, 1) turned for Y, up (0, 1, 0) for X and Z.
    static Vantor::Vector3 ExtLookFromAngle(Axis axis, float angle);
};

}  // namespace Quorvik::Engine
