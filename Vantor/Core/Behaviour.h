#pragma once

#include <concepts>
#include <cstdint>

#include "Vantor/Core/Component.h"
#include "Vantor/Frame/Routine.h"

namespace Vantor {

class Lifecycle;
struct LifecycleAccess;

// A component that can be enabled, with the engine's lifecycle hooks:
// Awake once when its object is first active; OnEnable/OnDisable as enabled-and-active
// changes; Start once, lazily, before its first Update; OnDestroy after Awake ran.
// Update, LateUpdate and FixedUpdate run only after Start. Routines stop on disable.
class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy keeps the enabled flag; its lifecycle starts over.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), hooks_(other.hooks_) {}
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return enableCalled_; }

    // Runs the routine at once up to its first wait. Refused (an empty handle and a log
    // line) when the object is not active or the behaviour is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Hierarchy messages, sent to the behaviours of every object they concern (inactive ones
    // too): before and after the parent of this object or of an ancestor changes; after a
    // direct child was added, removed or reordered.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // The per-frame hooks a class may leave as they are here, doing nothing: the frame phases
    // walk only the behaviours whose class replaced them.
    enum Hook : uint8_t {
        HookFixedUpdate = 1,
        HookUpdate = 2,
        HookLateUpdate = 4,
        HookGUI = 8,
        AllHooks = 15,
    };
    // The hooks T replaces, told at compile time: a member T inherits from here names this
    // class's hook (and is reachable from here); one it declares does not, or is not.
    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>; }) hooks |= HookFixedUpdate;
        if constexpr (!requires { { &T::Update } -> std::same_as<void (Behaviour::*)()>; }) hooks |= HookUpdate;
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>; }) hooks |= HookLateUpdate;
        if constexpr (!requires { { &T::OnGUI } -> std::same_as<void (Behaviour::*)()>; }) hooks |= HookGUI;
        return hooks;
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // The immediate-mode GUI pass, after the late updates.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

private:
    friend class Lifecycle;
    friend struct LifecycleAccess;
    friend class SceneObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool registered_ = false;
    // Registration order: the order every phase calls the behaviours in.
    uint64_t order_ = 0;
    // Every hook unless the class was known where the behaviour was made (AddComponent<T>);
    // a copy keeps its original's.
    uint8_t hooks_ = AllHooks;
};

}  // namespace Vantor
