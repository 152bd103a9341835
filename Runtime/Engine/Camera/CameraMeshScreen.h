#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Values/PaddingValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Mesh.h"
#include "Vantor/Render/MeshFilter.h"

namespace Quorvik::Engine {

class CameraVantor;

// Keeps a quad spanning the camera's padded view: at the object's distance facing the camera,
// or on the object's own plane. Reshapes only when its transform moved or the camera changed.
class CameraMeshScreen : public GameBehaviour {
public:
    bool facing = false;
    PaddingValue padding;
    Vantor::Ref<Vantor::MeshFilter> cachedFilter;
    Vantor::Ref<Vantor::Transform> thisTransform;
    std::shared_ptr<Vantor::Mesh> quadMesh;
    Vantor::Bounds boundsMesh;
    std::vector<Vantor::Vector3> verticesMesh;

    ~CameraMeshScreen() override;

    void Reshape(CameraVantor* camera);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vantor::Routine StartRoutine();
    void CameraChanged(CameraVantor* camera);

    Vantor::EventHandle changeHandle;
};

}  // namespace Quorvik::Engine
