/*
 * Guards calls on effects that may be missing or destroyed, and runs a callback once a wait on an
 * effect's time completes.
 */
#include "Runtime/Engine/Effects/System/EffectExtension.h"

#include <memory>

#include "Runtime/Engine/Async/WaitUntilSystemTime.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Vantor/Core/Object.h"

namespace Quorvik::Engine {
namespace {

// Both parameters are taken by value, so the coroutine frame keeps the wait object and the
// callback alive across the suspension.
Vantor::Routine UntilTime(std::shared_ptr<WaitUntilSystemTime> wait, std::function<void()> callback) {
    co_await *wait;
    if (callback) callback();
}

}  // namespace

bool EffectExtension::Exists(IEffectSystem* system) {
    if (system == nullptr) return false;
    // An effect that is not an engine object has no lifetime to ask about, so being non-null is
    // enough.
    auto* object = dynamic_cast<Vantor::Object*>(system);
    return object == nullptr || Vantor::Object::IsAlive(object);
}

Vantor::Routine EffectExtension::ExtCoroutineUntilTime(IEffectSystem* system, std::function<void()> callback) {
    // For a missing effect the routine is empty and callback is not called.
    if (!Exists(system)) return Vantor::Routine();
    return UntilTime(std::make_shared<WaitUntilSystemTime>(system), std::move(callback));
}

void EffectExtension::ExtShow(EffectHintSystem* system, Vantor::Vector3 world, const std::string& text,
                              std::function<void(EffectHintText* hint)> callback) {
    if (Vantor::Object::IsAlive(system)) system->Show(world, text, std::move(callback));
}

void EffectExtension::ExtHideImmediate(EffectHintSystem* system) {
    if (Vantor::Object::IsAlive(system)) system->HideImmediate();
}

}  // namespace Quorvik::Engine
