#include "Runtime/Engine/Async/WaitUntilSystem.h"

#include "Vantor/Core/Object.h"

namespace Quorvik::Engine {

WaitUntilSystem::WaitUntilSystem(IEffectSystem* effectSystem, Predicate effectPredicate)
    : effectSystem(effectSystem), effectPredicate(std::move(effectPredicate)) {
    if (auto* object = dynamic_cast<Vantor::Object*>(effectSystem)) {
        anchor = Vantor::Ref<Vantor::Object>(object);
        isObject = true;
    }
}

IEffectSystem* WaitUntilSystem::System() const {
    // Decided at construction: the pointer may be freed by now, so it is never looked into here.
    if (!isObject) return effectSystem;
    return anchor.get() != nullptr ? effectSystem : nullptr;
}

bool WaitUntilSystem::keepWaiting() { return effectPredicate && !effectPredicate(System()); }

}  // namespace Quorvik::Engine
