#pragma once

#include <functional>

#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/CustomYield.h"

namespace Vantor {
class Object;
}

namespace Quorvik::Engine {

// Keeps a routine waiting, asked once per frame, until the predicate holds for the effect.
// An effect that is an engine object and gets destroyed meanwhile is handed over as missing.
class WaitUntilSystem : public Vantor::CustomYield {
public:
    using Predicate = std::function<bool(IEffectSystem* system)>;

    WaitUntilSystem(IEffectSystem* effectSystem, Predicate effectPredicate);

    // Done for an empty predicate.
    bool keepWaiting() override;
    // The effect, or null once it is gone.
    IEffectSystem* System() const;

private:
    IEffectSystem* effectSystem = nullptr;
    Vantor::Ref<Vantor::Object> anchor;  // set when the effect is an engine object
    bool isObject = false;
    Predicate effectPredicate;
};

}  // namespace Quorvik::Engine
