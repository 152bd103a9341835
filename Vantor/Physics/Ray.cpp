/*
 * Finds where a ray meets a plane by solving Dot(origin + t * direction, normal) + distance = 0
 * for t.
 */
#include "Vantor/Physics/Ray.h"

#include "Vantor/Math/Mathf.h"
#include "Vantor/Math/Plane.h"

namespace Vantor {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.direction, normal);
    const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    // A plane behind the origin returns false but leaves its negative distance in enter.
    return enter > 0.0f;
}

}  // namespace Vantor
