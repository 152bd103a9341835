/*
 * Carries requests for routines over to the main thread and tracks what runs there. AddTask and
 * RemoveTask put a one-shot handler on a locked list; Update copies the list and runs the
 * handlers, which call Add or Remove. Add starts the routine on the registry component and records
 * its handle by uid, and the routine's completion drops that record. The StartCoroutine and
 * BatchCoroutine forms all come down to AddTask. Requests made before AwakeGlobal has set the
 * instance stay on the list until a registry in charge updates.
 */
#include "Runtime/Engine/Async/Global/AsyncGlobal.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <random>

#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Async/CoroutineExtension.h"
#include "Runtime/Engine/Async/CoroutineUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {
namespace {

struct Queued {
    uint64_t id;
    AsyncGlobal::Handler handler;
};

struct State {
    std::mutex lock;  // guards the request list; requests come from any thread
    std::vector<Queued> onQueue;
    uint64_t nextId = 1;
    // Drawing a number changes the generator's state, so NewUid needs a lock; it has its own,
    // apart from the request list.
    std::mutex randomLock;
    std::mt19937 random{std::random_device{}()};
    // Main thread only.
    std::map<int32_t, Vantor::RoutineHandle> queueCoroutines;
    Vantor::Ref<AsyncGlobal> instance;
};

State& Shared() {
    static State state;
    return state;
}

// A failing step ends the routine (and its nested ones) with an error line instead of
// stopping the registered routine before its completion, which would leave its uid tracked.
Coroutine Guarded(Coroutine task) {
    while (true) {
        bool more = false;
        std::string failure;
        try {
            // If the step throws, `more` stays false and the failure text is handled after the try
            // block.
            more = task.MoveNext();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        if (!failure.empty()) {
            if (auto* log = Dev::Log()) log->Error("AsyncGlobal", "Coroutine failed <" + failure + ">");
            co_return;
        }
        if (!more) co_return;
        CoroutineYield value = std::move(task.Current());
        // The runner steps a nested routine directly, so its errors would not pass through the
        // MoveNext above; it therefore gets a guard of its own. When a nested routine fails, only
        // that one ends, and the outer one goes on with its next step.
        if (auto* nested = std::get_if<Coroutine>(&value)) co_yield Guarded(std::move(*nested));
        else co_yield std::move(value);
    }
}

// A handler that runs once, at the next registry step.
void Queue(std::function<void(AsyncGlobal*)> work) {
    auto id = std::make_shared<uint64_t>(0);
    *id = AsyncGlobal::OnQueueAdd([id, work = std::move(work)](AsyncGlobal* registry) {
        // Removal comes before the work, so work that throws does not leave its request on the
        // list for the next step.
        AsyncGlobal::OnQueueRemove(*id);
        work(registry);
    });
}

}  // namespace

void AsyncGlobal::AddTask(Coroutine task, int32_t uid, Action finished) {
    // A std::function must be copyable and a Coroutine is move-only, so the handler holds it
    // through a shared pointer.
    auto routine = std::make_shared<Coroutine>(std::move(task));
    Queue([routine, uid, finished = std::move(finished)](AsyncGlobal* registry) {
        Add(registry, std::move(*routine), uid, finished);
    });
}

void AsyncGlobal::RemoveTask(int32_t uid, Action finished) {
    Queue([uid, finished = std::move(finished)](AsyncGlobal* registry) { Remove(registry, uid, finished); });
}

// Becomes true only once Update has handled the request, so a check right after AddTask does not
// see the new uid yet.
bool AsyncGlobal::ExistTask(int32_t uid) { return Shared().queueCoroutines.count(uid) != 0; }

void AsyncGlobal::StartCoroutine(CoroutineYield yield, int32_t uid, Action finished) {
    std::vector<CoroutineYield> one;
    one.push_back(std::move(yield));
    AddTask(CoroutineUtils::Yield(std::move(one)), uid, std::move(finished));
}

void AsyncGlobal::StartCoroutine(CoroutineYield yield, Action finished) {
    StartCoroutine(std::move(yield), NewUid(), std::move(finished));
}

void AsyncGlobal::BatchCoroutine(std::vector<CoroutineYield> yields, int32_t uid, Action finished) {
    // Each item goes through the request list again under a random uid, so it starts at a later
    // registry update than the batch routine itself.
    auto starter = [](Coroutine item) { StartCoroutine(CoroutineYield(std::move(item)), nullptr); };
    AddTask(CoroutineUtils::Batch(starter, std::move(yields)), uid, std::move(finished));
}

void AsyncGlobal::BatchCoroutine(std::vector<CoroutineYield> yields, Action finished) {
    BatchCoroutine(std::move(yields), NewUid(), std::move(finished));
}

uint64_t AsyncGlobal::OnQueueAdd(Handler handler) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    uint64_t id = s.nextId++;
    s.onQueue.push_back({id, std::move(handler)});
    return id;
}

bool AsyncGlobal::OnQueueRemove(uint64_t id) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    for (auto it = s.onQueue.begin(); it != s.onQueue.end(); ++it) {
        if (it->id != id) continue;
        s.onQueue.erase(it);
        return true;
    }
    return false;
}

std::size_t AsyncGlobal::OnQueueCount() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.onQueue.size();
}

AsyncGlobal* AsyncGlobal::Instance() { return Shared().instance.get(); }

int32_t AsyncGlobal::NewUid() {
    auto& s = Shared();
    std::lock_guard guard(s.randomLock);
    // The generator gives 32 unsigned bits, so uids can be negative: 4294967295 becomes -1.
    return static_cast<int32_t>(s.random());
}

void AsyncGlobal::Reset() {
    auto& s = Shared();
    {
        std::lock_guard guard(s.lock);
        s.onQueue.clear();
    }
    // This forgets the routines but does not stop them. One that still runs to its end finds no
    // entry and calls its finished action all the same.
    s.queueCoroutines.clear();
}

void AsyncGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    // The lookup keeps a repeated call from registering the type twice.
    if (Vantor::Type::Find(FullTypeName) == nullptr)
        Vantor::Type::Register<AsyncGlobal>("AsyncGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<AsyncGlobal>("AsyncGlobal");
}

void AsyncGlobal::AwakeGlobal() {
    AppGlobal::AwakeGlobal();
    auto& s = Shared();
    // A second registry (a copy the global scene did not register) leaves the first in charge.
    if (s.instance.get() == nullptr) s.instance = Vantor::Ref<AsyncGlobal>(this);
}

void AsyncGlobal::DestroyGlobal() {
    auto& s = Shared();
    // Only the registry in charge clears the reference, so destroying a stray copy leaves the
    // service running.
    if (s.instance.get() == this) s.instance.reset();
    AppGlobal::DestroyGlobal();
}

void AsyncGlobal::Update() {
    std::vector<Queued> snapshot;
    {
        auto& s = Shared();
        // Only the registry in charge owns routines; a stray copy must not take requests.
        if (s.instance.get() != this) return;
        std::lock_guard guard(s.lock);
        // The handlers run from a copy, outside the lock, because they call OnQueueRemove, which
        // takes the same non-recursive mutex and would deadlock. The copy also keeps a handler
        // alive while it erases its own list entry.
        snapshot = s.onQueue;
    }
    // Handlers subscribed meanwhile run at the next step.
    for (auto& queued : snapshot) {
        // The try block stands inside the loop, so a handler that throws a standard exception is
        // logged and the later ones still run in this step.
        try {
            queued.handler(this);
        } catch (const std::exception& e) {
            if (auto* log = Dev::Log()) log->Error("AsyncGlobal", e.what());
        }
    }
}

void AsyncGlobal::Add(AsyncGlobal* registry, Coroutine task, int32_t uid, Action finished) {
    // With the registry gone the request is dropped, and its finished action is not called.
    if (!Vantor::Object::IsAlive(registry)) return;
    auto& entries = Shared().queueCoroutines;
    if (entries.count(uid) != 0) {
        // Refused before anything starts: a second routine under the uid would run untracked.
        if (auto* log = Dev::Log())
            log->Warning("AsyncGlobal", "Check logic, coroutine uid is in use <" + std::to_string(uid) + ">");
        return;
    }
    // The completion is built before StartCoroutine returns the handle, so both share this cell,
    // which is filled in afterwards.
    auto handle = std::make_shared<Vantor::RoutineHandle>();
    auto completion = [uid, handle, finished = std::move(finished)] {
        auto& tracked = Shared().queueCoroutines;
        auto found = tracked.find(uid);
        // The handle is compared as well as the uid, since the uid may have a new owner. If uid 7
        // is dropped by Reset and then added again, the end of the old routine must not erase the
        // new entry.
        if (found != tracked.end() && found->second == *handle) tracked.erase(found);
        if (finished) finished();
    };
    std::vector<CoroutineYield> body;
    body.emplace_back(Guarded(std::move(task)));
    auto routine = CoroutineExtension::ExtCallback(CoroutineExtension::ExtYield(CoroutineUtils::Null(), std::move(body)),
                                                   std::move(completion));
    // The first step only waits for the next frame, so the entry is in place before any work.
    *handle = registry->Vantor::Behaviour::StartCoroutine(CoroutineUtils::Run(std::move(routine)));
    // A routine that did not start is not recorded, so its uid stays free.
    if (*handle) entries[uid] = *handle;
}

void AsyncGlobal::Remove(AsyncGlobal* registry, int32_t uid, const Action& finished) {
    if (!Vantor::Object::IsAlive(registry)) return;
    auto& entries = Shared().queueCoroutines;
    auto found = entries.find(uid);
    if (found != entries.end()) {
        Vantor::RoutineHandle handle = found->second;
        // The entry is erased here because a stopped routine does not reach the completion that
        // would otherwise do it. For the same reason, the finished action given to Add does not
        // run.
        entries.erase(found);
        registry->Vantor::Behaviour::StopCoroutine(handle);
    }
    // Runs for an unknown uid too, so the caller hears back whether or not there was something to
    // stop.
    if (finished) finished();
}

// The helpers' waits on a routine run it on the registry; they are defined beside it, as the
// helpers stand below the registry's service.
Vantor::Task<void> AsyncUtils::WaitCoroutine(Coroutine enumerator) {
    Vantor::TaskCompletionSource<void> source;
    // A failing routine is logged by its guard and still reaches its completion, so this task then
    // completes normally and does not carry the error.
    AsyncGlobal::StartCoroutine(CoroutineYield(std::move(enumerator)), [source] { source.TrySetResult(); });
    return source.Task();
}

Vantor::Task<void> AsyncUtils::WaitCoroutine(std::shared_ptr<Vantor::CustomYield> enumerator) {
    Vantor::TaskCompletionSource<void> source;
    AsyncGlobal::StartCoroutine(CoroutineYield(std::move(enumerator)), [source] { source.TrySetResult(); });
    return source.Task();
}

}  // namespace Quorvik::Engine
