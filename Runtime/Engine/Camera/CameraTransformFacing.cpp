/*
 * Copies the chosen Euler angles of the camera's view direction to the object and leaves its other
 * angles as they were.
 */
#include "Runtime/Engine/Camera/CameraTransformFacing.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

void CameraTransformFacing::UpdateTransform(CameraVantor& controller) {
    Vantor::Transform* own = thisTransform.get();
    const Vantor::Transform* camera = controller.CameraTransform();
    if (own == nullptr || camera == nullptr) return;
    // Built from the forward direction and world up, so a roll of the camera about its view axis
    // is not copied.
    const Vantor::Vector3 facing = Vantor::Quaternion::LookRotation(camera->forward(), Vantor::Vector3::up).eulerAngles();
    Vantor::Vector3 euler = own->eulerAngles();
    if (rotationX) euler.x = facing.x;
    if (rotationY) euler.y = facing.y;
    if (rotationZ) euler.z = facing.z;
    own->SetEulerAngles(euler);
}

}  // namespace Quorvik::Engine
