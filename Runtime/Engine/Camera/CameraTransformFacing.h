#pragma once

#include "Runtime/Engine/Camera/CameraTransformFollow.h"

namespace Quorvik::Engine {

// Turns its object like the camera on the chosen world axes.
class CameraTransformFacing : public CameraTransformFollow {
public:
    bool rotationX = true;
    bool rotationY = true;
    bool rotationZ = true;

protected:
    void UpdateTransform(CameraVantor& controller) override;
};

}  // namespace Quorvik::Engine
