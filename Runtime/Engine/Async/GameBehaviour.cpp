/*
 * Ties routines and tasks to the life of a component. Task calls go through a companion found or
 * added on the same scene object, while routines start on the component itself. AwaitCoroutine
 * joins the two: it starts a routine and gives back a task that watches the routine's handle.
 */
#include "Runtime/Engine/Async/GameBehaviour.h"

#include "Runtime/Engine/Async/CoroutineExtension.h"
#include "Runtime/Engine/Async/CoroutineUtils.h"
#include "Runtime/Engine/Async/GameBehaviourAwait.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/RoutineRunner.h"

namespace Quorvik::Engine {

Vantor::Transform* GameBehaviour::Transform() {
    // The reference gives null once its target is destroyed, which leads to a new lookup below.
    if (auto* cached = cachedTransform.get()) return cached;
    Vantor::Transform* found = transform();
    cachedTransform = Vantor::Ref<Vantor::Transform>(found);
    return found;
}

bool GameBehaviour::TryTransform(Vantor::Transform*& result) {
    result = Transform();
    return Vantor::Object::IsAlive(result);
}

AsyncBehaviour* GameBehaviour::Async() {
    if (auto* cached = cahcedAsync.get()) return cached;
    Vantor::SceneObject* owner = sceneObject();
    // Without a living scene object there is nothing to hold a companion; StartAsync turns this
    // null into a failed task, and the stop methods do nothing.
    if (!Vantor::Object::IsAlive(owner)) return nullptr;
    auto* found = owner->GetComponent<AsyncBehaviour>();
    // Looking before adding lets several components on one scene object share a single companion.
    if (found == nullptr) found = owner->AddComponent<AsyncBehaviour>();
    cahcedAsync = Vantor::Ref<AsyncBehaviour>(found);
    return found;
}

Vantor::Task<void> GameBehaviour::StartAsync(AsyncBehaviour::Func func) {
    // An owner that is going starts nothing: the asking step ends as cancelled.
    if (func && (destroying() || !Vantor::Object::IsAlive(this))) return Vantor::Tasks::FromCanceled();
    auto* companion = Async();
    if (companion == nullptr)
        return Vantor::Tasks::FromException(std::make_exception_ptr(std::logic_error("Check logic, no scene object")));
    return companion->StartAsync(std::move(func));
}

namespace {

// Polls the handle until the runner no longer reports it as running. The wait does not tell a
// routine that ran to its end from one that was stopped elsewhere.
Vantor::Task<void> WaitRoutine(Vantor::RoutineHandle handle, Vantor::CancellationToken token) {
    try {
        co_await Vantor::Tasks::WaitUntil([handle] { return !Vantor::RoutineRunner::IsRunning(handle); }, token);
    } catch (const Vantor::OperationCanceled&) {
        // A routine left behind would go on for an end nobody awaits.
        Vantor::RoutineRunner::Stop(handle);
        // Rethrown so that the awaiting code still sees the cancellation after the routine is
        // stopped.
        throw;
    }
}

}  // namespace

// This is a plain function, not a coroutine, so the checks and the start happen during the call,
// even if the returned task is never awaited.
Vantor::Task<void> AwaitCoroutine(GameBehaviour& owner, Vantor::Routine routine, Vantor::CancellationToken token) {
    Vantor::SceneObject* object = owner.sceneObject();
    if (!Vantor::Object::IsAlive(&owner) || !Vantor::Object::IsAlive(object) || !object->activeInHierarchy())
        return Vantor::Tasks::FromCanceled(std::move(token));
    const Vantor::RoutineHandle handle = owner.StartCoroutine(std::move(routine));
    // An empty handle means no routine was started, so there is no end to wait for.
    if (!handle) return Vantor::Tasks::FromCanceled(std::move(token));
    return WaitRoutine(handle, std::move(token));
}

void GameBehaviour::StopAsync(const AsyncBehaviour::Func& func) {
    if (auto* companion = Async()) companion->StopAsync(func);
}

void GameBehaviour::StopAsyncs() {
    if (auto* companion = Async()) companion->StopAsyncs();
}

Vantor::RoutineHandle GameBehaviour::BatchCoroutine(std::vector<CoroutineYield> routines,
                                                    std::function<void()> finished) {
    // The batch starts its items from inside a routine, so the starter holds a reference that can
    // turn null rather than a bare pointer.
    Vantor::Ref<GameBehaviour> owner(this);
    auto starter = [owner](Coroutine item) {
        if (auto* self = owner.get()) self->StartCoroutine(CoroutineUtils::Run(std::move(item)));
    };
    // The action is wrapped around the batch as a whole, so it runs once and not per item.
    auto batch = CoroutineExtension::ExtCallback(CoroutineUtils::Batch(starter, std::move(routines)), std::move(finished));
    return StartCoroutine(CoroutineUtils::Run(std::move(batch)));
}

}  // namespace Quorvik::Engine
