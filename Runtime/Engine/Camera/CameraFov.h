#pragma once

#include "Runtime/Engine/Camera/ICameraPreset.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// A vertical field of view, blended unclamped: a curve value beyond 1 extrapolates.
class CameraFov : public Vantor::Asset, public ICameraPreset {
public:
    float fov = 60.0f;  // degrees

    CameraFov() = default;
    explicit CameraFov(float fov_) : fov(fov_) {}

    bool Lerp(CameraVantor* camera, const ICameraPreset* a, const ICameraPreset* b, const AbstractCurve::Frame& frame,
              const std::shared_ptr<AbstractCurve>& curve) const override;
};

}  // namespace Quorvik::Engine
