/*
 * Stores a start and a direction, and turns a distance along them into a point.
 */
#pragma once

#include <string>

#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/VectorText.h"

namespace Vantor {

// A half line; the direction is normalised.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // Unit length makes GetPoint's argument a true distance: (0, 0, 5) is stored as (0, 0, 1).
    // Writing to direction later skips this step.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    std::string ToString() const { return "Origin: " + ToText(origin) + ", Dir: " + ToText(direction); }
};

}  // namespace Vantor
