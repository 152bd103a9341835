#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/Async/AsyncBehaviour.h"
#include "Runtime/Engine/Async/Coroutine.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The base of the engine's and the game's non-interface components: a cached transform,
// batched frame routines, and tasks that end with the scene object's enabled period (run by
// the object's shared AsyncBehaviour).
class GameBehaviour : public Vantor::Behaviour {
public:
    GameBehaviour() = default;
    // A copy looks up its own transform and companion again.
    GameBehaviour(const GameBehaviour& other) : Vantor::Behaviour(other) {}

    // Looked up again once the cached transform is destroyed.
    virtual Vantor::Transform* Transform();
    bool TryTransform(Vantor::Transform*& result);
    // The companion AsyncBehaviour of the scene object, added on first use.
    AsyncBehaviour* Async();

    Vantor::Task<void> StartAsync(AsyncBehaviour::Func func);
    void StopAsync(const AsyncBehaviour::Func& func);
    void StopAsyncs();

    // Starts every routine on this component at once; `finished` runs after the last ended.
    Vantor::RoutineHandle BatchCoroutine(std::vector<CoroutineYield> routines, std::function<void()> finished);
    Vantor::RoutineHandle BatchCoroutine(std::vector<CoroutineYield> routines) {
        return BatchCoroutine(std::move(routines), nullptr);
    }

private:
    Vantor::Ref<Vantor::Transform> cachedTransform;
    Vantor::Ref<AsyncBehaviour> cahcedAsync;
};

}  // namespace Quorvik::Engine
