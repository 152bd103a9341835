#pragma once

#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

class VectorExtension {
public:
    static Vantor::Vector3 ExtAbs(Vantor::Vector3 v);
    static Vantor::Vector2 ExtAbs(Vantor::Vector2 v);
    static Vantor::Vector3 ExtSetX(Vantor::Vector3 v, float x) { return {x, v.y, v.z}; }
    // Looks along head - tail with the world up; identity for a direction of squared length
    // at most 0.000001.
    static Vantor::Quaternion ExtLookRotation(Vantor::Vector3 tail, Vantor::Vector3 head);
};

}  // namespace Quorvik::Engine
