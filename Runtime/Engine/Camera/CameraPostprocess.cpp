#include "Runtime/Engine/Camera/CameraPostprocess.h"

#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

bool CameraPostprocess::TryEffect(const Vantor::Camera* camera, const std::string& identity,
                                  CameraPostprocess*& effect) {
    effect = nullptr;
    if (!Vantor::Object::IsAlive(camera)) return false;
    for (CameraPostprocess* candidate : camera->GetComponents<CameraPostprocess>()) {
        if (candidate->identity == identity) {
            effect = candidate;
            return true;
        }
    }
    return false;
}

void CameraPostprocess::Lerp(float t) {
    if (enabled() && effect) effect(t);
}

}  // namespace Quorvik::Engine
