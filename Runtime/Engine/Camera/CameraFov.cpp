/*
 * Blends the vertical angle of two presets onto a controller, reading the presets passed in and
 * not its own fov.
 */
#include "Runtime/Engine/Camera/CameraFov.h"

#include "Runtime/Engine/Camera/CameraExtension.h"
#include "Runtime/Engine/Camera/CameraVantor.h"

namespace Quorvik::Engine {

bool CameraFov::Lerp(CameraVantor* camera, const ICameraPreset* a, const ICameraPreset* b,
                     const AbstractCurve::Frame& frame, const std::shared_ptr<AbstractCurve>&) const {
    const auto* from = dynamic_cast<const CameraFov*>(a);
    const auto* to = dynamic_cast<const CameraFov*>(b);
    if (!Vantor::Object::IsAlive(camera) || from == nullptr || to == nullptr) return false;
    // From 60 to 40, a curve value of 1.1 gives 38.
    CameraExtension::ExtFieldOfViewVertical(camera, from->fov + (to->fov - from->fov) * frame.value.value);
    return true;
}

}  // namespace Quorvik::Engine
