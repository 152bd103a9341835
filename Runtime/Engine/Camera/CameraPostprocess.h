#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Render/Camera.h"

namespace Quorvik::Engine {

// A post-process effect on a camera's object, found by its identity. Switched on and off
// through Enable; while on it hands every blend value to its effect.
class CameraPostprocess : public GameBehaviour {
public:
    std::string identity;
    // The effect's blend; none until an effect is attached.
    std::function<void(float)> effect;

    // The component on the camera's object whose identity equals the given one (ordinal).
    static bool TryEffect(const Vantor::Camera* camera, const std::string& identity, CameraPostprocess*& effect);

    const std::string& Identity() const { return identity; }
    void Enable(bool enable) { SetEnabled(enable); }
    void Lerp(float t);
};

}  // namespace Quorvik::Engine
