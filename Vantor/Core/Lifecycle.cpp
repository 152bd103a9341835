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

struct Entry {
    uint64_t order;
    Behaviour* behaviour;
};

// Behaviours in the order they were registered, which is their order number's; one that leaves
// leaves a hole (taken back if it returns), so a behaviour is found by binary search, a teardown
// of thousands does not shift the list once per behaviour, and the holes are swept out when they
// are many. The phases walk copies, so a sweep never disturbs a walk.
struct Ordered {
    std::vector<Entry> entries;
    std::size_t holes = 0;

    std::vector<Entry>::iterator At(uint64_t order) {
        return std::lower_bound(entries.begin(), entries.end(), order,
                                [](const Entry& entry, uint64_t n) { return entry.order < n; });
    }
    void Put(Behaviour* b, uint64_t order) {
        const auto at = At(order);
        if (at == entries.end() || at->order != order) {
            entries.insert(at, {order, b});
        } else if (at->behaviour == nullptr) {
            at->behaviour = b;
            --holes;
        }
    }
    void Drop(const Behaviour* b, uint64_t order) {
        const auto at = At(order);
        if (at == entries.end() || at->order != order || at->behaviour != b) return;
        at->behaviour = nullptr;
        if (++holes > 64 && holes * 2 > entries.size()) {
            std::erase_if(entries, [](const Entry& entry) { return entry.behaviour == nullptr; });
            holes = 0;
        }
    }
    void Clear() {
        entries.clear();
        holes = 0;
    }
};

struct State {
    // Every registered behaviour.
    Ordered all;
    // The enabled ones (OnEnable called, OnDisable not since): the frame phases walk these
    // alone, however many inactive templates and pooled objects exist.
    Ordered enabled;
    // The enabled ones whose class replaces a per-frame hook, one list per hook; the others'
    // hook does nothing, so a phase's cost follows the behaviours that have work in it.
    Ordered phase[4];
    // The enabled ones not started yet: the starts look at these alone.
    Ordered pending;
    uint64_t next = 0;
    int batch = 0;
    std::vector<Ref<SceneObject>> batched;
};

constexpr uint8_t PhaseHooks[4] = {Behaviour::HookFixedUpdate, Behaviour::HookUpdate, Behaviour::HookLateUpdate,
                                   Behaviour::HookGUI};
enum Phase { PhaseFixedUpdate, PhaseUpdate, PhaseLateUpdate, PhaseGUI };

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
    out.reserve(S().all.entries.size() - S().all.holes);
    for (const auto& entry : S().all.entries)
        if (entry.behaviour) out.push_back(entry.behaviour);
    return out;
}

std::vector<Ref<Behaviour>> BehavioursOf(SceneObject* o) {
    std::vector<Ref<Behaviour>> out;
    for (Behaviour* b : o->GetComponents<Behaviour>()) out.emplace_back(b);
    return out;
}

}  // namespace

// Friend access lives in these helpers, so the hooks stay protected.
struct LifecycleAccess {
    static uint64_t Order(const Behaviour* b) { return b->order_; }
    // Sets the enabled state and keeps the walked lists in registration order.
    static void Enabled(Behaviour* b, bool on) {
        b->enableCalled_ = on;
        auto& s = S();
        if (on && b->registered_) {
            s.enabled.Put(b, b->order_);
            for (int p = 0; p < 4; ++p)
                if (b->hooks_ & PhaseHooks[p]) s.phase[p].Put(b, b->order_);
            if (!b->started_) s.pending.Put(b, b->order_);
        }
        if (!on) Leave(b);
    }
    static void Leave(const Behaviour* b) {
        auto& s = S();
        s.enabled.Drop(b, b->order_);
        for (int p = 0; p < 4; ++p)
            if (b->hooks_ & PhaseHooks[p]) s.phase[p].Drop(b, b->order_);
        s.pending.Drop(b, b->order_);
    }
    static bool Due(const Behaviour* b) { return b->enableCalled_ && b->started_; }
    static void FixedUpdate(Behaviour* b) { b->FixedUpdate(); }
    static void Update(Behaviour* b) { b->Update(); }
    static void LateUpdate(Behaviour* b) { b->LateUpdate(); }
    static void OnGUI(Behaviour* b) { b->OnGUI(); }
    static void Started(Behaviour* b) {
        b->started_ = true;
        S().pending.Drop(b, b->order_);
    }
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
    SyncTree(root, nullptr);
}

void Lifecycle::SyncTree(SceneObject* root, std::unordered_set<const SceneObject*>* walked) {
    std::vector<Ref<SceneObject>> nodes;
    for (SceneObject* o : root->Subtree(true)) {
        nodes.emplace_back(o);
        if (walked != nullptr) walked->insert(o);
    }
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
    // as hooks run here outside the batch and sync what they change themselves. For the same
    // reason an object met in an earlier walk (an instantiated tree's lower levels) is not walked
    // again.
    std::unordered_set<const SceneObject*> walked;
    for (auto& ref : batched)
        if (SceneObject* o = ref.get(); o && walked.count(o) == 0) SyncTree(o, &walked);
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
        const std::vector<Entry> pending = S().pending.entries;
        for (const auto& entry : pending) {
            Behaviour* b = entry.behaviour;
            if (!b || !Alive(b, frees) || !b->enableCalled_ || b->started_) continue;
            LifecycleAccess::Started(b);
            any = true;
            Guard(b, "Start", [&] { b->Start(); });
        }
        if (!any) break;
    }
}

namespace {
template <class F>
void RunPhase(Phase phase, const char* hook, F&& call) {
    const uint64_t frees = Object::Frees();
    const std::vector<Entry> walk = S().phase[phase].entries;
    for (const auto& entry : walk)
        if (Behaviour* b = entry.behaviour; b && Alive(b, frees) && LifecycleAccess::Due(b))
            Guard(b, hook, [&] { call(b); });
}
}  // namespace

void Lifecycle::RunFixedUpdate() {
    RunPhase(PhaseFixedUpdate, "FixedUpdate", [](Behaviour* b) { LifecycleAccess::FixedUpdate(b); });
}

void Lifecycle::RunUpdate() {
    RunPhase(PhaseUpdate, "Update", [](Behaviour* b) { LifecycleAccess::Update(b); });
}

void Lifecycle::RunLateUpdate() {
    RunPhase(PhaseLateUpdate, "LateUpdate", [](Behaviour* b) { LifecycleAccess::LateUpdate(b); });
}

void Lifecycle::RunGUI() {
    RunPhase(PhaseGUI, "OnGUI", [](Behaviour* b) { LifecycleAccess::OnGUI(b); });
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
    S().all.Put(behaviour, behaviour->order_);
    if (behaviour->enableCalled_) LifecycleAccess::Enabled(behaviour, true);
}

void Lifecycle::Unregister(Behaviour* behaviour) {
    if (!behaviour->registered_) return;
    // Every list stands in order-number order: a teardown of thousands stays linear.
    LifecycleAccess::Leave(behaviour);
    behaviour->registered_ = false;
    S().all.Drop(behaviour, LifecycleAccess::Order(behaviour));
}

std::size_t Lifecycle::Count() {
    return S().all.entries.size() - S().all.holes;
}

void Lifecycle::Reset() {
    auto& s = S();
    for (const auto& entry : s.all.entries)
        if (entry.behaviour) entry.behaviour->registered_ = false;
    s.all.Clear();
    s.enabled.Clear();
    for (auto& list : s.phase) list.Clear();
    s.pending.Clear();
    s.batch = 0;
    s.batched.clear();
}

}  // namespace Vantor
