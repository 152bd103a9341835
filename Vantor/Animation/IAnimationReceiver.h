#pragma once

#include "Vantor/Animation/AnimationEvent.h"

namespace Vantor {

// A component that hears its object's animator: the clip events it knows by function name
// (true when it took the event), and the call after each step's animated values were applied.
class IAnimationReceiver {
public:
    virtual ~IAnimationReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& /*event*/) { return false; }
    virtual void OnDidApplyAnimationProperties() {}
};

}  // namespace Vantor
