#pragma once

#include <tuple>

#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Ray.h"

namespace Quorvik::Engine {

// The touch processor the camera controller hands every touch to that is not a camera
// gesture (the level manager while a level is loaded).
class ICameraProcess {
public:
    // The screen position (pixels), the ray from the camera through it, and where that ray meets
    // the ground plane (not clamped to the ground area).
    using Touch = std::tuple<Vantor::Vector2, Vantor::Ray, Vantor::Vector3>;

    virtual ~ICameraProcess() = default;
    // Each answers true when the processor takes the touch.
    virtual bool ProcessTouchBegin(const Touch& touch) = 0;
    virtual bool ProcessTouchHold(const Touch& touch) = 0;
    virtual bool ProcessTouchEnd(const Touch& touch) = 0;
    // A consistent processor sees begin, holds and end as one sequence per touch it took.
    virtual bool ProcessConsistent() const { return false; }
};

}  // namespace Quorvik::Engine
