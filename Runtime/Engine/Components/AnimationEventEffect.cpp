#include "Runtime/Engine/Components/AnimationEventEffect.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"

namespace Quorvik::Engine {

void AnimationEventEffect::Play() {
    EffectExtension::ExtStop(system.get(), EffectStopBehavior::StopAndClear);
    EffectExtension::ExtPlay(system.get());
}

void AnimationEventEffect::Stop() { EffectExtension::ExtStop(system.get(), EffectStopBehavior::StopAndClear); }

void AnimationEventEffect::Pause() { EffectExtension::ExtStop(system.get(), EffectStopBehavior::StopEmitting); }

void AnimationEventEffect::Resume() { EffectExtension::ExtPlay(system.get()); }

bool AnimationEventEffect::OnAnimationEvent(const Vantor::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "Play") Play();
    else if (name == "Stop") Stop();
    else if (name == "Pause") Pause();
    else if (name == "Resume") Resume();
    else return false;
    return true;
}

}  // namespace Quorvik::Engine
