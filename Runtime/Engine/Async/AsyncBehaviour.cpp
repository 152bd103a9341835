#include "Runtime/Engine/Async/AsyncBehaviour.h"

#include <stdexcept>

#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/Tasks.h"

namespace Quorvik::Engine {

AsyncBehaviour::AsyncBehaviour() : self(std::make_shared<AsyncBehaviour*>(this)) {}

AsyncBehaviour::~AsyncBehaviour() {
    *self = nullptr;
    StopAsyncs();
    if (cancelSource) cancelSource->Cancel();
}

void AsyncBehaviour::OnEnable() {
    cancelSource.emplace();
    activeAsync.clear();
    countAsync = 0;
}

void AsyncBehaviour::OnDisable() {
    if (cancelSource) {
        auto source = std::move(*cancelSource);
        cancelSource.reset();
        source.Cancel();
        source.Dispose();
    }
    countAsync = 0;
    activeAsync.clear();
}

Vantor::Task<void> AsyncBehaviour::StartAsync(Func func) {
    if (!func) return {};
    // A teardown's cancellation may resume a step that asks for more work: none starts on an
    // object that is going, and the step ends as cancelled.
    if (*self == nullptr || destroying() || !Vantor::Object::IsAlive(this)) return Vantor::Tasks::FromCanceled();
    if (!cancelSource) {
        std::string text = "Check logic, AsyncBehaviour isn't enabled <" + (sceneObject() ? sceneObject()->name() : std::string()) + ">";
        if (auto* log = Dev::Log()) log->Warning("AsyncBehaviour", text);
        return Vantor::Tasks::FromException(std::make_exception_ptr(std::logic_error(text)));
    }
    auto linked = Vantor::CancellationTokenSource::CreateLinkedTokenSource(cancelSource->Token());
    Vantor::Task<void> task = Async(linked.Token(), func);
    activeAsync.push_back({std::move(func), linked, task});
    countAsync = static_cast<int32_t>(activeAsync.size());
    std::weak_ptr<AsyncBehaviour*> owner = self;
    // The wrapper ends on the main thread (it was started there), so the clean-up runs there.
    task.ContinueWith([owner, linked](const Vantor::Task<void>& ended) {
        auto alive = owner.lock();
        if (!alive || *alive == nullptr || linked.IsCancellationRequested()) return;
        (*alive)->Forget(ended);
    });
    return task;
}

void AsyncBehaviour::Forget(const Vantor::Task<void>& task) {
    for (auto it = activeAsync.rbegin(); it != activeAsync.rend(); ++it) {
        if (!(it->task == task)) continue;
        it->source.Cancel();
        it->source.Dispose();
        activeAsync.erase(std::next(it).base());
        break;
    }
    countAsync = static_cast<int32_t>(activeAsync.size());
}

void AsyncBehaviour::StopAsync(const Func& func) {
    if (!func) return;
    for (auto index = activeAsync.size(); index-- > 0;) {
        if (!(activeAsync[index].func == func)) continue;
        auto source = activeAsync[index].source;
        activeAsync.erase(activeAsync.begin() + static_cast<std::ptrdiff_t>(index));
        // Cancelling runs the waits' callbacks at once; the entry is gone by then.
        source.Cancel();
        source.Dispose();
    }
    countAsync = static_cast<int32_t>(activeAsync.size());
}

void AsyncBehaviour::StopAsyncs() {
    auto entries = std::move(activeAsync);
    activeAsync.clear();
    countAsync = 0;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        it->source.Cancel();
        it->source.Dispose();
    }
}

Vantor::Task<void> AsyncBehaviour::Async(Vantor::CancellationToken token, Func func) {
    if (!func) co_return;
    // The log's context; the object may be gone by the time a cancellation reaches the catch.
    const Vantor::SceneObject* object = sceneObject();
    std::string failure;
    try {
        co_await AsyncExtension::ExtWaitOrCancel(AsyncUtils::WaitUpdate(), token);
        Vantor::Task<void> task;
        if (AsyncUtils::SafeTask<void>([&] { return func(token); }, task))
            co_await AsyncExtension::ExtWaitOrCancel(task, token);
        co_await AsyncExtension::ExtWaitOrCancel(AsyncUtils::WaitUpdate(), token);
    } catch (const std::exception& e) {
        // A cancellation (by the owner's disable or end, or by a stop) included.
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (!failure.empty())
        if (auto* log = Dev::Log()) log->Warning("AsyncBehaviour", failure, Vantor::Object::IsAlive(object) ? object : nullptr);
}

}  // namespace Quorvik::Engine
