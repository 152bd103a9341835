#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

class EffectHintSystem;
class EffectHintText;

// Null-safe helpers over effects: a missing effect (null, or an engine object that was
// destroyed) is never an error.
class EffectExtension {
public:
    // Present: not null and, when it is an engine object, not destroyed.
    static bool Exists(IEffectSystem* system);

    static void ExtPlay(IEffectSystem* system) {
        if (system != nullptr && Exists(system)) system->Play();
    }
    static void ExtStop(IEffectSystem* system, EffectStopBehavior behavior) {
        if (system != nullptr && Exists(system)) system->Stop(behavior);
    }
    static void ExtClear(IEffectSystem* system) {
        if (system != nullptr && Exists(system)) system->Clear();
    }
    static bool ExtIsAlive(IEffectSystem* system) { return system != nullptr && Exists(system) && system->IsAlive(); }
    static bool ExtIsPlaying(IEffectSystem* system) { return system != nullptr && Exists(system) && system->IsPlaying(); }
    // 0 for a missing system.
    static float ExtDuration(IEffectSystem* system) { return system != nullptr && Exists(system) ? system->Duration() : 0.0f; }
    static float ExtTime(IEffectSystem* system) { return system != nullptr && Exists(system) ? system->Time() : 0.0f; }

    // Each element first to last; missing elements are skipped.
    template <typename T>
    static void ExtPlay(const std::vector<T*>* systems) {
        if (systems == nullptr) return;
        for (T* system : *systems) ExtPlay(static_cast<IEffectSystem*>(system));
    }
    template <typename T>
    static void ExtStop(const std::vector<T*>* systems, EffectStopBehavior behavior) {
        if (systems == nullptr) return;
        for (T* system : *systems) ExtStop(static_cast<IEffectSystem*>(system), behavior);
    }
    template <typename T>
    static void ExtPlay(const std::vector<T*>& systems) {
        ExtPlay(&systems);
    }
    template <typename T>
    static void ExtStop(const std::vector<T*>& systems, EffectStopBehavior behavior) {
        ExtStop(&systems, behavior);
    }

    // A routine that waits, checking once per frame, until the effect has played out, then
    // calls back; no routine (and no callback) for a missing effect. The caller starts it on a
    // component of its own.
    static Vantor::Routine ExtCoroutineUntilTime(IEffectSystem* system, std::function<void()> callback);

    // The hint system's Show and HideImmediate; nothing (and no callback) for a missing system.
    static void ExtShow(EffectHintSystem* system, Vantor::Vector3 world, const std::string& text,
                        std::function<void(EffectHintText* hint)> callback);
    static void ExtHideImmediate(EffectHintSystem* system);

    static void ExtBehaviourAwake(IEffectSystemBehaviour* system) {
        if (system != nullptr && Exists(dynamic_cast<IEffectSystem*>(system))) system->BehaviourAwake();
    }
    static void ExtBehaviourEnable(IEffectSystemBehaviour* system) {
        if (system != nullptr && Exists(dynamic_cast<IEffectSystem*>(system))) system->BehaviourEnable();
    }
    static void ExtBehaviourDisable(IEffectSystemBehaviour* system) {
        if (system != nullptr && Exists(dynamic_cast<IEffectSystem*>(system))) system->BehaviourDisable();
    }
};

}  // namespace Quorvik::Engine
