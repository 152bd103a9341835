/*
 * Forwards values to an animator by parameter id after checking that it can take them. A setter
 * whose check fails does nothing and keeps nothing, so the caller has to set the value again once
 * the animator is enabled.
 */
#include "Runtime/Engine/Components/AnimatorParameter.h"

#include "Runtime/Engine/Extensions/BehaviourExtension.h"

namespace Quorvik::Engine {

void AnimatorParameter::SetFloat(Vantor::Animator* animator, float value) const {
    if (BehaviourExtension::ExtIsActiveAndEnabled(animator)) animator->SetFloat(idParameter, value);
}

void AnimatorParameter::SetBool(Vantor::Animator* animator, bool value) const {
    if (BehaviourExtension::ExtIsActiveAndEnabled(animator)) animator->SetBool(idParameter, value);
}

void AnimatorParameter::SetInt(Vantor::Animator* animator, int32_t value) const {
    if (BehaviourExtension::ExtIsActiveAndEnabled(animator)) animator->SetInteger(idParameter, value);
}

void AnimatorParameter::SetTrigger(Vantor::Animator* animator) const {
    if (BehaviourExtension::ExtIsActiveAndEnabled(animator)) animator->SetTrigger(idParameter);
}

// The weaker check lets a trigger be cleared on a disabled animator, where SetTrigger would do
// nothing.
void AnimatorParameter::ResetTrigger(Vantor::Animator* animator) const {
    if (Vantor::Object::IsAlive(animator)) animator->ResetTrigger(idParameter);
}

}  // namespace Quorvik::Engine
