/*
 * Provides three behaviours that write one fixed value to one animator parameter, each for its own
 * value type. The base class decides when OnState runs. The write goes through AnimatorParameter,
 * which skips an animator that is not active and enabled.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/Components/AnimationStateBehaviour.h"

namespace Quorvik::Engine {

// Sets a parameter when its state is entered, on each update or when it is left.
class AnimationStateValue : public AnimationStateBehaviour {};

class AnimationStateValueBool : public AnimationStateValue {
public:
    AnimatorParameter boolParameter;
    // The default is a real value: left at false, the behaviour clears the parameter.
    bool boolValue = false;
    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) override {
        boolParameter.SetBool(animator, boolValue);
    }
};

class AnimationStateValueFloat : public AnimationStateValue {
public:
    AnimatorParameter floatParameter;
    float floatValue = 0.0f;
    // Writes the same value on each call, with no blending from the parameter's current one.
    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) override {
        floatParameter.SetFloat(animator, floatValue);
    }
};

class AnimationStateValueInt : public AnimationStateValue {
public:
    AnimatorParameter intParameter;
    int32_t intValue = 0;
    void OnState(Vantor::Animator* animator, const Vantor::AnimatorStateInfo&, int32_t) override {
        intParameter.SetInt(animator, intValue);
    }
};

}  // namespace Quorvik::Engine
