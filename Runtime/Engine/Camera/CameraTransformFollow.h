#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class CameraVantor;

// The shared life of the components that follow the camera: they update once after the first
// frame, on every camera change while enabled, and whenever their own transform changed.
class CameraTransformFollow : public GameBehaviour {
public:
    // Also unsubscribes a component freed without its destroy step.
    ~CameraTransformFollow() override;

    Vantor::Transform* ThisTransform() const { return thisTransform.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // One follow step with the controller.
    virtual void UpdateTransform(CameraVantor& controller) = 0;

    Vantor::Ref<Vantor::Transform> thisTransform;

private:
    Vantor::Routine StartRoutine();
    void OnCameraChange(CameraVantor* controller);

    Vantor::EventHandle changeHandle;
};

}  // namespace Quorvik::Engine
