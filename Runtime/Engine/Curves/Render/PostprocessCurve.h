#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Render/Material.h"

namespace Quorvik::Engine {

class CameraPostprocess;

// A curve that also drives a post-process effect of the main or overlay camera and shows its
// picture on the target: a forward play switches the effect on and raises it, a backward play
// lowers it and switches it off once it got 0.
class PostprocessCurve : public UniversalCurve {
public:
    enum class Behaviour : int32_t { Enable = 0, Disable = 1 };

    // A target component that names the material showing the effect's picture.
    class IEffect {
    public:
        virtual ~IEffect() = default;
        virtual Vantor::Material* Material() const = 0;
    };

    std::string effectKey;
    bool cameraMain = true;
    bool cameraOverlay = false;
    Behaviour onBegin = Behaviour::Enable;
    Behaviour onEnd = Behaviour::Disable;

    void Lerp(const Frame& frame, Vantor::Component* target) override;
    void LerpEffect(const Frame& frame, CameraPostprocess* effect, Vantor::Component* target);
    void OnBehaviour(Behaviour behaviour, CameraPostprocess* effect);

private:
    // The effects (by instance) whose last frame ended a backward play: the player's rest
    // sample that follows, a forward frame at 0, is not the start of a forward play.
    std::set<int32_t> endedBackward;
};

}  // namespace Quorvik::Engine
