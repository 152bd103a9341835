// The playback of the clip-event component, which stands below the effects it drives.
#include "Runtime/Engine/Components/AnimationEventEffect.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Effects/System/EffectExtension.h"

namespace Quorvik::Engine {

void AnimationEventEffect::Play() {
    EffectExtension::ExtStop(system.get(), EffectStopBehavior::StopAndClear);
    EffectExtension::ExtPlay(system.get());
}

void AnimationEventEffect::Stop() { EffectExtension::ExtStop(system.get(), EffectStopBehavior::StopAndClear); }

void AnimationEventEffect::Pause() { EffectExtension::ExtStop(system.get(), EffectStopBehavior::StopEmitting); }

void AnimationEventEffect::Resume() { EffectExtension::ExtPlay(system.get()); }

}  // namespace Quorvik::Engine
