/*
 * Defines the named zoom positions and the clamp behind NewZoom and NewFactor: a zoom of 2.7
 * becomes value 1.2, cut to Near.
 */
#include "Runtime/Engine/Camera/CameraZoom.h"

#include <cmath>

#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {

const CameraZoom CameraZoom::Far{-0.5f};
const CameraZoom CameraZoom::Middle{0.0f};
const CameraZoom CameraZoom::Near{0.5f};

CameraZoom CameraZoom::New(float value) {
    if (!std::isfinite(value)) return Middle;
    return CameraZoom{Vantor::Mathf::Clamp(value, Far.value, Near.value)};
}

}  // namespace Quorvik::Engine
