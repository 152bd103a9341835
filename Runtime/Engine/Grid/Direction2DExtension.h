#pragma once

#include <cstdint>

#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Grid/Rotate2D.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// Unit steps, opposites, quarter turns and angles of grid directions. Values outside the
// members give neutral results: (0, 0), the value itself, 0 or Up.
class Direction2DExtension {
public:
    static Vantor::Vector2Int ExtVector(Direction2D direction);
    static Direction2D ExtOpposite(Direction2D direction);
    static Direction2D ExtRotate(Direction2D direction, Rotate2D rotate);
    // Degrees: Up 0, Right 90, Down 180, Left 270.
    static float ExtToEulerAngle(Direction2D type);
    // The nearest direction of an angle in degrees; ties go to the even quarter turn.
    static Direction2D ExtToDirection2D(float eulerAngle);
    // Quarter turns of a direction and back; other values log and give 0 or Up.
    static int32_t DirectionToAngle(Direction2D direction);
    static Direction2D DirectionFromAngle(int32_t rightAngle);
};

}  // namespace Quorvik::Engine
