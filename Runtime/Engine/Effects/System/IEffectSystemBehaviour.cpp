/*
 * Turns a configured behaviour value into the matching call on the effect that carries it.
 */
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"

namespace Quorvik::Engine {

void IEffectSystemBehaviour::BehaviourOn(Behaviour behaviour) {
    // The two interfaces are unrelated, so this casts across the object to its other base and
    // gives null if it has none.
    auto* system = dynamic_cast<IEffectSystem*>(this);
    if (system == nullptr) return;
    switch (behaviour) {
        case Behaviour::Play:
            system->Play();
            break;
        case Behaviour::Stop:
            system->Stop(EffectStopBehavior::StopEmitting);
            break;
        case Behaviour::StopAndClear:
            system->Stop(EffectStopBehavior::StopAndClear);
            break;
        case Behaviour::Clear:
            system->Clear();
            break;
        case Behaviour::None:
            break;
    }
}

}  // namespace Quorvik::Engine
