#pragma once

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// How the curve kinds deliver their output: to the kind's receiver on the target's object
// when there is one, else to the target's own default (a transform value, say).
class CurveTarget {
public:
    template <class TReceiver, class Deliver, class Fallback>
    static void Apply(Vantor::Component* target, Deliver deliver, Fallback fallback) {
        if (!Vantor::Object::IsAlive(target)) return;
        if (auto* receiver = target->GetComponent<TReceiver>()) {
            deliver(*receiver);
        } else {
            fallback(*target);
        }
    }
};

}  // namespace Quorvik::Engine
