#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// Enable-flag helpers, safe on a missing behaviour.
class BehaviourExtension {
public:
    // Sets the flag only when it differs.
    static void ExtEnabled(Vantor::Behaviour* behaviour, bool enabled) {
        if (Vantor::Object::IsAlive(behaviour) && behaviour->enabled() != enabled) behaviour->SetEnabled(enabled);
    }
    static bool ExtEnabled(const Vantor::Behaviour* behaviour) {
        return Vantor::Object::IsAlive(behaviour) && behaviour->enabled();
    }
    // Enabled, and its scene object active in the hierarchy.
    static bool ExtIsActiveAndEnabled(const Vantor::Behaviour* behaviour) {
        return ExtEnabled(behaviour) && behaviour->sceneObject() != nullptr &&
               behaviour->sceneObject()->activeInHierarchy();
    }
};

}  // namespace Quorvik::Engine
