#pragma once

#include <cstdint>

namespace Vantor {

class Animator;

// The state an animator layer plays: its name's hash, its length and how far it is.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    float length = 0.0f;
    float normalizedTime = 0.0f;
};

// Code attached to an animator state, called when the state is entered, on every step while
// it plays, and when it is left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int32_t /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int32_t /*layerIndex*/) {}
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int32_t /*layerIndex*/) {}
};

}  // namespace Vantor
