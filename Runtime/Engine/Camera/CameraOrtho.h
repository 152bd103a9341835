/*
 * Declares a preset that holds one orthographic size and blends between two presets of its kind.
 */
#pragma once

#include "Runtime/Engine/Camera/ICameraPreset.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// An orthographic half height, blended unclamped.
class CameraOrtho : public Vantor::Asset, public ICameraPreset {
public:
    // Half of what is visible from top to bottom: 5 shows a height of 10.
    float ortho = 5.0f;

    CameraOrtho() = default;
    explicit CameraOrtho(float ortho_) : ortho(ortho_) {}

    bool Lerp(CameraVantor* camera, const ICameraPreset* a, const ICameraPreset* b, const AbstractCurve::Frame& frame,
              const std::shared_ptr<AbstractCurve>& curve) const override;
};

}  // namespace Quorvik::Engine
