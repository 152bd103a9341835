#pragma once

#include <memory>

#include "Runtime/Engine/Curves/AbstractCurve.h"

namespace Quorvik::Engine {

class CameraVantor;

// A preset of a camera state: sets the controller's projection between preset a and preset b
// at a playback frame of the state's curve.
class ICameraPreset {
public:
    static constexpr const char* MENU = "QKG/Camera/Presets/";

    virtual ~ICameraPreset() = default;
    // False when the controller is missing or a preset is of another kind.
    virtual bool Lerp(CameraVantor* camera, const ICameraPreset* a, const ICameraPreset* b,
                      const AbstractCurve::Frame& frame, const std::shared_ptr<AbstractCurve>& curve) const = 0;
};

}  // namespace Quorvik::Engine
