#include "Vantor/Core/Lifecycle.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_set>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/ComponentCast.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/RoutineRunner.h"

namespace Vantor {
namespace {

struct State {
    // In the order they were added, which is their order number's; an unregistered one leaves a
    // hole, so a behaviour is found by binary search and the holes are swept out when they are many.
    struct Entry {
        uint64_t order;
        Behaviour* behaviour;
    };
    std::vector<Entry> all;
    std::size_t holes = 0;
    // The enabled ones (OnEnable called, OnDisable not since), in the same order: the frame
    // phases walk these alone, however many inactive templates and pooled objects exist. A
    // disabled one leaves a hole too (re-enabled, it takes its hole back), so a teardown of
    // thousands does not shift the list once per behaviour.
    std::vector<Entry> enabled;
    std::size_t enabledHoles = 0;
    uint64_t next = 0;
    int batch = 0;
    std::vector<Ref<SceneObject>> batched;
};

State& S() {
    static State* s = new State;
    return *s;
}

template <class F>
void Guard(Behaviour* b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::Log(LogType::Error, std::string(hook) + " of " + b->name() + " threw: " + e.what());
    } catch (...) {
        Debug::Log(LogType::Error, std::string(hook) + " of " + b->name() + " threw");
    }
}

// The snapshot of the enabled list holds valid pointers only; until an object is freed during the
// phase only each one's destroyed flag needs reading, not the registry.
bool Alive(const Behaviour* b, uint64_t frees) { return frees == Object::Frees() ? !b->destroyed() : Object::IsAlive(b); }

std::vector<Behaviour*> Snapshot() {
    std::vector<Behaviour*> out;
    out.reserve(S().all.size() - S().holes);
    for (const auto& entry : S().all)
        if (entry.behaviour) out.push_back(entry.behaviour);
    return out;
}

std::vector<Ref<Behaviour>> BehavioursOf(SceneObject* o) {
    std::vector<Ref<Behaviour>> out;
    for (Behaviour* b : detail::Components<Behaviour>(o)) out.emplace_back(b);
    return out;
}

}  // namespace

// Friend access lives in these helpers, so the hooks stay protected.
struct LifecycleAccess {
    static uint64_t Order(const Behaviour* b) { return b->order_; }
    static std::vector<State::Entry>::iterator EnabledAt(const Behaviour* b) {
        auto& list = S().enabled;
        return std::lower_bound(list.begin(), list.end(), b->order_,
                                [](const State::Entry& entry, uint64_t n) { return entry.order < n; });
    }
    // Sets the enabled state and keeps the enabled list in registration order.
    static void Enabled(Behaviour* b, bool on) {
        b->enableCalled_ = on;
        auto& s = S();
        const auto at = EnabledAt(b);
        const bool slot = at != s.enabled.end() && at->order == b->order_;
        if (on && b->registered_) {
            if (!slot) {
                s.enabled.insert(at, {b->order_, b});
            } else if (at->behaviour == nullptr) {
                at->behaviour = b;
                --s.enabledHoles;
            }
        }
        if (!on && slot && at->behaviour == b) Vacate(at);
    }
    static void Vacate(std::vector<State::Entry>::iterator at) {
        auto& s = S();
        at->behaviour = nullptr;
        // The phases walk a copy, so a sweep never disturbs a walk.
        if (++s.enabledHoles > 64 && s.enabledHoles * 2 > s.enabled.size()) {
            std::erase_if(s.enabled, [](const State::Entry& entry) { return entry.behaviour == nullptr; });
            s.enabledHoles = 0;
        }
    }
    // A plain copy, holes and all (the walks skip them).
    static std::vector<State::Entry> EnabledSnapshot() { return S().enabled; }
    static void SyncOne(Behaviour* b) {
        if (!Object::IsAlive(b) || b->destroying()) return;
        SceneObject* o = b->sceneObject();
        if (!o) return;
        if (!b->awoken_ && o->activeInHierarchy()) {
            b->awoken_ = true;
            Guard(b, "Awake", [&] { b->Awake(); });
            if (!Object::IsAlive(b) || b->destroying()) return;
        }
        bool want = b->awoken_ && b->enabled_ && o->activeInHierarchy();
        if (want && !b->enableCalled_) {
            Enabled(b, true);
            Guard(b, "OnEnable", [&] { b->OnEnable(); });
        } else if (!want && b->enableCalled_) {
            Enabled(b, false);
            Guard(b, "OnDisable", [&] { b->OnDisable(); });
            RoutineRunner::StopAll(b);
        }
    }
};

void Lifecycle::Sync(Behaviour* behaviour) {
    if (!behaviour) return;
    if (S().batch > 0) {
        if (behaviour->sceneObject()) S().batched.emplace_back(behaviour->sceneObject());
        return;
    }
    LifecycleAccess::SyncOne(behaviour);
}

void Lifecycle::Sync(SceneObject* root) {
    if (!root) return;
    if (S().batch > 0) {
        S().batched.emplace_back(root);
        return;
    }
    std::vector<Ref<SceneObject>> nodes;
    for (SceneObject* o : root->Subtree(true)) nodes.emplace_back(o);
    for (auto& node : nodes) {
        SceneObject* o = node.get();
        if (!o) continue;
        for (auto& b : BehavioursOf(o))
            if (b) LifecycleAccess::SyncOne(b.get());
    }
}

void Lifecycle::BeginBatch() { ++S().batch; }

void Lifecycle::EndBatch() {
    auto& s = S();
    if (s.batch == 0 || --s.batch > 0) return;
    auto batched = std::move(s.batched);
    s.batched.clear();
    // Each behaviour added in the batch names its object again; one walk per object is enough,
    // as hooks run here outside the batch and sync what they change themselves.
    std::unordered_set<const SceneObject*> synced;
    for (auto& ref : batched)
        if (SceneObject* o = ref.get(); o && synced.insert(o).second) Sync(o);
}

bool Lifecycle::InBatch() { return S().batch > 0; }

void Lifecycle::TearDown(SceneObject* root) {
    auto nodes = root->Subtree(true);
    for (SceneObject* o : nodes) {
        o->SetDestroying();
        for (std::size_t i = 0; i < o->componentCount(); ++i) o->GetComponentAt(i)->SetDestroying();
    }
    // Every component is marked destroying, so none can be added or removed while the hooks
    // run: the lists are walked in place.
    for (SceneObject* o : nodes)
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (auto* b = detail::ComponentCast<Behaviour>(o->GetComponentAt(i)); b && b->enableCalled_) {
                LifecycleAccess::Enabled(b, false);
                Guard(b, "OnDisable", [&] { b->OnDisable(); });
                RoutineRunner::StopAll(b);
            }
    for (SceneObject* o : nodes)
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (auto* b = detail::ComponentCast<Behaviour>(o->GetComponentAt(i))) {
                RoutineRunner::StopAll(b);
                if (b->awoken_) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
                RoutineRunner::StopAll(b);
            }
}

void Lifecycle::TearDown(Behaviour* b) {
    b->SetDestroying();
    if (b->enableCalled_) {
        LifecycleAccess::Enabled(b, false);
        Guard(b, "OnDisable", [&] { b->OnDisable(); });
    }
    RoutineRunner::StopAll(b);
    if (b->awoken_) Guard(b, "OnDestroy", [&] { b->OnDestroy(); });
    RoutineRunner::StopAll(b);
}

void Lifecycle::RunStarts() {
    // Behaviours enabled by a Start get theirs in the same step.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        const uint64_t frees = Object::Frees();
        for (const auto& entry : LifecycleAccess::EnabledSnapshot()) {
            Behaviour* b = entry.behaviour;
            if (!b || !Alive(b, frees) || !b->enableCalled_ || b->started_) continue;
            b->started_ = true;
            any = true;
            Guard(b, "Start", [&] { b->Start(); });
        }
        if (!any) break;
    }
}

void Lifecycle::RunFixedUpdate() {
    const uint64_t frees = Object::Frees();
    for (const auto& entry : LifecycleAccess::EnabledSnapshot())
        if (Behaviour* b = entry.behaviour; b && Alive(b, frees) && b->enableCalled_ && b->started_)
            Guard(b, "FixedUpdate", [&] { b->FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    const uint64_t frees = Object::Frees();
    for (const auto& entry : LifecycleAccess::EnabledSnapshot())
        if (Behaviour* b = entry.behaviour; b && Alive(b, frees) && b->enableCalled_ && b->started_)
            Guard(b, "Update", [&] { b->Update(); });
}

void Lifecycle::RunLateUpdate() {
    const uint64_t frees = Object::Frees();
    for (const auto& entry : LifecycleAccess::EnabledSnapshot())
        if (Behaviour* b = entry.behaviour; b && Alive(b, frees) && b->enableCalled_ && b->started_)
            Guard(b, "LateUpdate", [&] { b->LateUpdate(); });
}

void Lifecycle::RunGUI() {
    const uint64_t frees = Object::Frees();
    for (const auto& entry : LifecycleAccess::EnabledSnapshot())
        if (Behaviour* b = entry.behaviour; b && Alive(b, frees) && b->enableCalled_ && b->started_)
            Guard(b, "OnGUI", [&] { b->OnGUI(); });
}

namespace {
bool Reachable(Behaviour* b, bool awoken) {
    return Object::IsAlive(b) && awoken && b->sceneObject() && b->sceneObject()->activeInHierarchy();
}
}  // namespace

void Lifecycle::BroadcastPause(bool paused) {
    for (Behaviour* b : Snapshot())
        if (Reachable(b, b->awoken_)) Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Lifecycle::BroadcastFocus(bool focused) {
    for (Behaviour* b : Snapshot())
        if (Reachable(b, b->awoken_)) Guard(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

void Lifecycle::BroadcastQuit() {
    for (Behaviour* b : Snapshot())
        if (Reachable(b, b->awoken_)) Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

void Lifecycle::BroadcastLowMemory() {
    for (Behaviour* b : Snapshot())
        if (Reachable(b, b->awoken_)) Guard(b, "OnLowMemory", [&] { b->OnLowMemory(); });
}

void Lifecycle::Register(Behaviour* behaviour) {
    if (behaviour->registered_) return;
    behaviour->registered_ = true;
    behaviour->order_ = ++S().next;
    S().all.push_back({behaviour->order_, behaviour});
    if (behaviour->enableCalled_) LifecycleAccess::Enabled(behaviour, true);
}

void Lifecycle::Unregister(Behaviour* behaviour) {
    if (!behaviour->registered_) return;
    auto& s = S();
    // Both lists stand in order-number order: a teardown of thousands stays linear.
    if (const auto on = LifecycleAccess::EnabledAt(behaviour); on != s.enabled.end() && on->behaviour == behaviour)
        LifecycleAccess::Vacate(on);
    behaviour->registered_ = false;
    const uint64_t order = LifecycleAccess::Order(behaviour);
    const auto at = std::lower_bound(s.all.begin(), s.all.end(), order,
                                     [](const State::Entry& entry, uint64_t n) { return entry.order < n; });
    if (at == s.all.end() || at->behaviour != behaviour) return;
    at->behaviour = nullptr;
    // Sweep the holes once they are half the list; the phases copy the list, so this never
    // disturbs a walk.
    if (++s.holes > 64 && s.holes * 2 > s.all.size()) {
        std::erase_if(s.all, [](const State::Entry& entry) { return entry.behaviour == nullptr; });
        s.holes = 0;
    }
}

std::size_t Lifecycle::Count() {
    return S().all.size() - S().holes;
}

void Lifecycle::Reset() {
    auto& s = S();
    for (const auto& entry : s.all)
        if (entry.behaviour) entry.behaviour->registered_ = false;
    s.all.clear();
    s.holes = 0;
    s.enabled.clear();
    s.enabledHoles = 0;
    s.batch = 0;
    s.batched.clear();
}

}  // namespace Vantor
