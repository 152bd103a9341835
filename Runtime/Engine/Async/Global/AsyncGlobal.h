#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Async/Coroutine.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The routine registry: a global service that runs frame routines for code without a
// component of its own, tracked by an integer uid. Requests may come from any thread; they
// wait on OnQueue and are handled once per frame by the registry's update, on the main thread.
class AsyncGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AsyncGlobal";
    // Its type and its template "Globals/AsyncGlobal", for the global scene.
    static void RegisterTypes();

    using Action = std::function<void()>;
    using Handler = std::function<void(AsyncGlobal* registry)>;

    static void AddTask(Coroutine task, int32_t uid, Action finished);
    static void RemoveTask(int32_t uid, Action finished);
    // Main thread only.
    static bool ExistTask(int32_t uid);

    // The routine over the one value `yield` (a routine, a wait object or nothing).
    static void StartCoroutine(CoroutineYield yield, int32_t uid, Action finished);
    static void StartCoroutine(CoroutineYield yield, Action finished);
    static void StopCoroutine(int32_t uid, Action finished) { RemoveTask(uid, std::move(finished)); }
    static bool ExistCoroutine(int32_t uid) { return ExistTask(uid); }
    // Starts every item as its own registry routine; `finished` once all have ended.
    static void BatchCoroutine(std::vector<CoroutineYield> yields, int32_t uid, Action finished);
    static void BatchCoroutine(std::vector<CoroutineYield> yields, Action finished);

    // The pending one-shot requests. Thread-safe.
    static uint64_t OnQueueAdd(Handler handler);
    static bool OnQueueRemove(uint64_t id);
    static std::size_t OnQueueCount();

    static AsyncGlobal* Instance();
    // A fresh random uid.
    static int32_t NewUid();
    // Tests: drops pending requests and tracked entries.
    static void Reset();

    void AwakeGlobal() override;
    void DestroyGlobal() override;

protected:
    void Update() override;

private:
    static void Add(AsyncGlobal* registry, Coroutine task, int32_t uid, Action finished);
    static void Remove(AsyncGlobal* registry, int32_t uid, const Action& finished);
};

}  // namespace Quorvik::Engine
