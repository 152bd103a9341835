#pragma once

#include "Runtime/Engine/Camera/CameraTransformFollow.h"

namespace Quorvik::Engine {

// Keeps its object on the ground point under the window centre.
class CameraTransformCenter : public CameraTransformFollow {
protected:
    void UpdateTransform(CameraVantor& controller) override;
};

}  // namespace Quorvik::Engine
