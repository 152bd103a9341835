#pragma once

#include "Vantor/Math/Vector3.h"

namespace Vantor {

class Collider;

// One hit of a cast; an empty hit has no collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace Vantor
