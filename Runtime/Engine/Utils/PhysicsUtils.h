#pragma once

#include <tuple>

#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Casts that return the closest hit carrying a wanted component. Main thread only: every cast
// shares one buffer of hits.
class PhysicsUtils {
public:
    // (|inverse(rotation) * size|, rotation).
    static std::tuple<Vantor::Vector3, Vantor::Quaternion> BoundsBox(Vantor::Vector3 size, Vantor::Quaternion rotation);
    // (centre, |inverse(rotation) * (high - low)|, rotation).
    static std::tuple<Vantor::Vector3, Vantor::Vector3, Vantor::Quaternion> BoundsBox(Vantor::Vector3 low,
                                                                                      Vantor::Vector3 high,
                                                                                      Vantor::Quaternion rotation);
    // The rotation is the look rotation toward forward.
    static std::tuple<Vantor::Vector3, Vantor::Vector3, Vantor::Quaternion> BoundsBox(Vantor::Vector3 low,
                                                                                      Vantor::Vector3 high,
                                                                                      Vantor::Vector3 forward);
};

}  // namespace Quorvik::Engine
