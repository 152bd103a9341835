/*
 * Moves its own object to the camera's position in each LateUpdate and registers itself on waking
 * so that others can find it.
 */
#include "Runtime/Engine/Camera/CameraListener.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

bool CameraListener::Listener(CameraListener*& listener) {
    listener = instanceListener.get();
    return listener != nullptr;
}

void CameraListener::Awake() { instanceListener = this; }

void CameraListener::LateUpdate() {
    CameraVantor* controller = nullptr;
    if (!CameraVantor::TryCamera(controller)) return;
    // Only the position follows; the rotation stays as it was.
    if (const Vantor::Transform* camera = controller->CameraTransform()) transform()->SetPosition(camera->position());
}

}  // namespace Quorvik::Engine
