/*
 * Decides when a following component runs its UpdateTransform step. A coroutine runs it once at
 * the end of the first frame, the camera's OnChange event runs it while the component is enabled,
 * and LateUpdate runs it after something else moved the object. The transform's changed flag links
 * the last two.
 */
#include "Runtime/Engine/Camera/CameraTransformFollow.h"

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

CameraTransformFollow::~CameraTransformFollow() { CameraVantor::OnChange.Remove(changeHandle); }

void CameraTransformFollow::Awake() { thisTransform = transform(); }

void CameraTransformFollow::Start() { StartCoroutine(StartRoutine()); }

Vantor::Routine CameraTransformFollow::StartRoutine() {
    co_await Vantor::WaitForEndOfFrame{};
    CameraVantor* controller = nullptr;
    if (CameraVantor::TryCamera(controller)) UpdateTransform(*controller);
}

void CameraTransformFollow::OnEnable() {
    // Dropping the old handle first keeps a repeated enable from subscribing twice.
    CameraVantor::OnChange.Remove(changeHandle);
    changeHandle = CameraVantor::OnChange.Add([this](CameraVantor* controller) { OnCameraChange(controller); });
}

void CameraTransformFollow::OnDisable() {
    CameraVantor::OnChange.Remove(changeHandle);
    changeHandle = {};
}

void CameraTransformFollow::OnDestroy() { CameraVantor::OnChange.Remove(changeHandle); }

void CameraTransformFollow::OnCameraChange(CameraVantor* controller) {
    Vantor::Transform* own = thisTransform.get();
    if (own == nullptr || !isActiveAndEnabled() || !Vantor::Object::IsAlive(controller)) return;
    UpdateTransform(*controller);
    // The step itself may have moved the transform; with the flag left set, LateUpdate would run
    // the step again.
    own->SetHasChanged(false);
}

void CameraTransformFollow::LateUpdate() {
    Vantor::Transform* own = thisTransform.get();
    if (own == nullptr || !isActiveAndEnabled() || !own->hasChanged()) return;
    CameraVantor* controller = nullptr;
    if (CameraVantor::TryCamera(controller)) UpdateTransform(*controller);
    own->SetHasChanged(false);
}

}  // namespace Quorvik::Engine
