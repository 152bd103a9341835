#pragma once

#include "Runtime/Engine/Camera/CameraSetup.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The authored camera setup of a scene.
class CameraAsset : public Vantor::Asset, public ICameraAsset {
public:
    using CameraSetup = CameraAssetSetup;
    using CameraState = CameraAssetState;

    CameraSetup setup;

    CameraSetup& Setup() override { return setup; }
};

}  // namespace Quorvik::Engine
