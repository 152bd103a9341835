/*
 * Puts the object at the controller's CenterCamera point on each follow step, or does nothing once
 * its transform is gone.
 */
#include "Runtime/Engine/Camera/CameraTransformCenter.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

void CameraTransformCenter::UpdateTransform(CameraVantor& controller) {
    if (Vantor::Transform* own = thisTransform.get()) own->SetPosition(controller.CenterCamera());
}

}  // namespace Quorvik::Engine
