/*
 * Blends the half heights of two presets and sets the result on a controller, or answers false
 * when the controller is dead or either preset is of another type.
 */
#include "Runtime/Engine/Camera/CameraOrtho.h"

#include "Runtime/Engine/Camera/CameraExtension.h"
#include "Runtime/Engine/Camera/CameraVantor.h"

namespace Quorvik::Engine {

bool CameraOrtho::Lerp(CameraVantor* camera, const ICameraPreset* a, const ICameraPreset* b,
                       const AbstractCurve::Frame& frame, const std::shared_ptr<AbstractCurve>&) const {
    const auto* from = dynamic_cast<const CameraOrtho*>(a);
    const auto* to = dynamic_cast<const CameraOrtho*>(b);
    if (!Vantor::Object::IsAlive(camera) || from == nullptr || to == nullptr) return false;
    // Doubled because the controller takes a full height: halfway from 5 to 10 is 7.5, passed as
    // 15.
    CameraExtension::ExtOrthographicHeight(camera, (from->ortho + (to->ortho - from->ortho) * frame.value.value) * 2.0f);
    return true;
}

}  // namespace Quorvik::Engine
