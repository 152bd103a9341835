/*
 * Derives steps, opposites, turns and angles from the enum's numbering, in which a value counts
 * quarter turns clockwise from up. The tables rely on that order and must change with it. Known
 * guards the table lookups against values outside 0 to 3.
 */
#include "Runtime/Engine/Grid/Direction2DExtension.h"

#include <cmath>
#include <string>

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

// Indexed by direction value. The tables add 2, 1 and 3 modulo 4: Opposite[1] is 3, so Right
// becomes Left.
constexpr int32_t Opposite[4] = {2, 3, 0, 1};
constexpr int32_t TurnRight[4] = {1, 2, 3, 0};
constexpr int32_t TurnLeft[4] = {3, 0, 1, 2};

int32_t Value(Direction2D direction) { return static_cast<int32_t>(direction); }
bool Known(Direction2D direction) { return Value(direction) >= 0 && Value(direction) < 4; }

}  // namespace

Vantor::Vector2Int Direction2DExtension::ExtVector(Direction2D direction) {
    switch (direction) {
        case Direction2D::Up: return {0, 1};
        case Direction2D::Right: return {1, 0};
        case Direction2D::Down: return {0, -1};
        case Direction2D::Left: return {-1, 0};
    }
    return {0, 0};
}

Direction2D Direction2DExtension::ExtOpposite(Direction2D direction) {
    return Known(direction) ? static_cast<Direction2D>(Opposite[Value(direction)]) : direction;
}

Direction2D Direction2DExtension::ExtRotate(Direction2D direction, Rotate2D rotate) {
    if (!Known(direction)) {
        return direction;
    }
    switch (rotate) {
        case Rotate2D::Right: return static_cast<Direction2D>(TurnRight[Value(direction)]);
        case Rotate2D::Left: return static_cast<Direction2D>(TurnLeft[Value(direction)]);
    }
    return direction;
}

float Direction2DExtension::ExtToEulerAngle(Direction2D type) {
    return static_cast<float>(DirectionToAngle(type)) * 90.0f;
}

Direction2D Direction2DExtension::ExtToDirection2D(float eulerAngle) {
    // The size of the angle is reduced first and the sign applied afterwards: -90 becomes 90, then
    // 270, which is Left.
    float a = std::fabs(eulerAngle);
    a = a - std::floor(a / 360.0f) * 360.0f;
    a = a < 0.0f ? 0.0f : (a > 360.0f ? 360.0f : a);
    if (eulerAngle < 0.0f) {
        a = 360.0f - a;
    }
    // In the default rounding mode ties go to the even number: 45 gives 0.5 and so Up, 135 gives
    // 1.5 and so Down.
    const double q = std::nearbyint(static_cast<double>(a / 90.0f));
    if (!(q >= 0.0 && q <= 4.0)) {
        return Direction2D::Up;  // not a number or infinite: no defined direction
    }
    // An angle of 350 rounds to 4 quarter turns, which the modulo brings back to Up.
    return static_cast<Direction2D>(static_cast<int32_t>(q) % 4);
}

int32_t Direction2DExtension::DirectionToAngle(Direction2D direction) {
    if (Known(direction)) {
        return Value(direction);
    }
    ValueLog::Message("Direction2D", "Miss switch direction presentation " + std::to_string(Value(direction)));
    return 0;
}

// Does not wrap: 5 logs and gives Up, not Right.
Direction2D Direction2DExtension::DirectionFromAngle(int32_t rightAngle) {
    if (rightAngle >= 0 && rightAngle < 4) {
        return static_cast<Direction2D>(rightAngle);
    }
    ValueLog::Message("Direction2D", "Miss switch angle presentation " + std::to_string(rightAngle));
    return Direction2D::Up;
}

}  // namespace Quorvik::Engine
