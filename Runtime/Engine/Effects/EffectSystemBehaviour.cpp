/*
 * Passes the component's enable and disable events on to EffectExtension, handing over the
 * component itself.
 */
#include "Runtime/Engine/Effects/EffectSystemBehaviour.h"

#include "Runtime/Engine/Effects/System/EffectExtension.h"

namespace Quorvik::Engine {

void EffectSystemBehaviour::OnEnable() { EffectExtension::ExtBehaviourEnable(this); }

void EffectSystemBehaviour::OnDisable() { EffectExtension::ExtBehaviourDisable(this); }

}  // namespace Quorvik::Engine
