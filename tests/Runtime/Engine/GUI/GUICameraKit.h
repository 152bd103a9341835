#pragma once

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/Camera.h"

namespace Quorvik::Engine {

// An orthographic camera 10 units in front of the z = 0 plane, 200 x 100 pixels showing
// 20 x 10 units: a pixel is a tenth of a unit and the screen centre is the origin.
inline Vantor::Camera* MakeCamera(Vantor::SceneObject* object) {
    auto* camera = object->AddComponent<Vantor::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetPixelSize(200, 100);
    object->transform()->SetLocalPosition({0, 0, -10});
    return camera;
}

}  // namespace Quorvik::Engine
