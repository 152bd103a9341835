#include "Runtime/Engine/Async/GameBehaviour.h"

#include "Runtime/Engine/Async/CoroutineExtension.h"
#include "Runtime/Engine/Async/CoroutineUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

Vantor::Transform* GameBehaviour::Transform() {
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
    if (!Vantor::Object::IsAlive(owner)) return nullptr;
    auto* found = owner->GetComponent<AsyncBehaviour>();
    if (found == nullptr) found = owner->AddComponent<AsyncBehaviour>();
    cahcedAsync = Vantor::Ref<AsyncBehaviour>(found);
    return found;
}

Vantor::Task<void> GameBehaviour::StartAsync(AsyncBehaviour::Func func) {
    auto* companion = Async();
    if (companion == nullptr)
        return Vantor::Tasks::FromException(std::make_exception_ptr(std::logic_error("Check logic, no scene object")));
    return companion->StartAsync(std::move(func));
}

void GameBehaviour::StopAsync(const AsyncBehaviour::Func& func) {
    if (auto* companion = Async()) companion->StopAsync(func);
}

void GameBehaviour::StopAsyncs() {
    if (auto* companion = Async()) companion->StopAsyncs();
}

Vantor::RoutineHandle GameBehaviour::BatchCoroutine(std::vector<CoroutineYield> routines,
                                                    std::function<void()> finished) {
    Vantor::Ref<GameBehaviour> owner(this);
    auto starter = [owner](Coroutine item) {
        if (auto* self = owner.get()) self->StartCoroutine(CoroutineUtils::Run(std::move(item)));
    };
    auto batch = CoroutineExtension::ExtCallback(CoroutineUtils::Batch(starter, std::move(routines)), std::move(finished));
    return StartCoroutine(CoroutineUtils::Run(std::move(batch)));
}

}  // namespace Quorvik::Engine
