/*
 * Turns the callbacks of one animator state into three events, so other code can subscribe instead
 * of deriving its own behaviour. Each override raises its matching event with this behaviour as
 * the first argument, then the callback's own arguments unchanged.
 */
#pragma once

#include <cstdint>

#include "Vantor/Animation/StateMachineBehaviour.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// Relays its state's enter, update and exit to code.
class AnimationStateProxy : public Vantor::StateMachineBehaviour {
public:
    using Args = Vantor::Event<AnimationStateProxy*, Vantor::Animator*, const Vantor::AnimatorStateInfo&, int32_t>;

    // The state info travels as a const reference, so a subscriber that needs it after the call
    // has to copy it.
    Args OnProxyEnter;
    Args OnProxyUpdate;
    Args OnProxyExit;

    void OnStateEnter(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override {
        OnProxyEnter.Raise(this, animator, info, layerIndex);
    }
    void OnStateUpdate(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override {
        OnProxyUpdate.Raise(this, animator, info, layerIndex);
    }
    void OnStateExit(Vantor::Animator* animator, const Vantor::AnimatorStateInfo& info, int32_t layerIndex) override {
        OnProxyExit.Raise(this, animator, info, layerIndex);
    }
};

}  // namespace Quorvik::Engine
