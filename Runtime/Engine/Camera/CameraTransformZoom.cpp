/*
 * Plays a curve at the camera's zoom factor and writes the result as the object's scale, keeping
 * the scale from Awake on axes that are switched off.
 */
#include "Runtime/Engine/Camera/CameraTransformZoom.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

void CameraTransformZoom::Awake() {
    CameraTransformFollow::Awake();
    awakeScale = transform()->localScale();
}

void CameraTransformZoom::UpdateTransform(CameraVantor& controller) {
    Vantor::Transform* own = thisTransform.get();
    if (curve == nullptr || own == nullptr) return;
    const CameraZoom zoom = controller.ZoomCamera();
    // Going from 0.4 to 0.6 plays Forward; an equal or smaller zoom plays Backward.
    const auto direction = lastZoom < zoom ? AbstractCurve::Direction::Forward : AbstractCurve::Direction::Backward;
    lastZoom = zoom;
    const float value = curve->Playback(direction, zoom.Factor()).value.value;
    own->SetLocalScale(
        {scaleX ? value : awakeScale.x, scaleY ? value : awakeScale.y, scaleZ ? value : awakeScale.z});
}

}  // namespace Quorvik::Engine
