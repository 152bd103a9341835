#pragma once

#include <memory>

#include "Runtime/Engine/Camera/CameraTransformFollow.h"
#include "Runtime/Engine/Camera/CameraZoom.h"
#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Scales its object by the camera's zoom through a curve, on the chosen axes.
class CameraTransformZoom : public CameraTransformFollow {
public:
    std::shared_ptr<AbstractCurve> curve;  // authored
    bool scaleX = true;
    bool scaleY = true;
    bool scaleZ = true;

    Vantor::Vector3 AwakeScale() const { return awakeScale; }

protected:
    void Awake() override;
    void UpdateTransform(CameraVantor& controller) override;

private:
    Vantor::Vector3 awakeScale;
    CameraZoom lastZoom;
};

}  // namespace Quorvik::Engine
