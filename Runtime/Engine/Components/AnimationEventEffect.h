#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

class EffectParticleSystem;

// Lets clip events ("Play", "Stop", "Pause", "Resume") drive a particle effect.
class AnimationEventEffect : public GameBehaviour, public Vantor::IAnimationReceiver {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AnimationEventEffect";

    Vantor::Ref<EffectParticleSystem> system;

    // The four below are defined beside the effects (Effects/AnimationEventEffectPlayback.cpp),
    // as the components stand below the effects they drive.
    // Restarts it from no particles.
    void Play();
    // Stops it, clearing its particles.
    void Stop();
    // Stops emitting; the live particles finish.
    void Pause();
    void Resume();

    bool OnAnimationEvent(const Vantor::AnimationEvent& event) override;
};

}  // namespace Quorvik::Engine
