#pragma once

#include <string>

#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/VectorText.h"

namespace Vantor {

struct Ray;

// A plane: the points q with Dot(normal, q) + distance = 0. The zero plane has a zero normal.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through a point; the normal is normalised (and a zero distance is never -0).
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(0.0f - Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // The distance along the ray to the plane; false for a parallel ray (enter 0) or a plane
    // behind the ray's origin (enter negative).
    // Defined beside the ray (Physics), which stands above Math.
    bool Raycast(const Ray& ray, float& enter) const;

    std::string ToString() const { return "(normal:" + ToText(normal) + ", distance:" + ToText(distance) + ")"; }
};

}  // namespace Vantor
