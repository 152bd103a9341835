/*
 * Ties a behaviour's enabled flag, routines and destruction to Lifecycle and RoutineRunner.
 */
#include "Vantor/Core/Behaviour.h"

#include <string>

#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/RoutineRunner.h"

namespace Vantor {

Behaviour::~Behaviour() {
    // The lifecycle lists hold raw pointers, so this one must leave them before its memory goes.
    Lifecycle::Unregister(this);
    RoutineRunner::StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Sync reads the flag stored above to choose OnEnable or OnDisable; inside a batch the hooks
    // wait for its end.
    if (sceneObject() && !destroying() && !destroyed()) Lifecycle::Sync(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (destroying() || destroyed() || !sceneObject() || !sceneObject()->activeInHierarchy()) {
        Debug::Log(LogType::Warning, std::string("Check logic: routine not started, ") + name() + " is not active");
        return {};
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineRunner::Stop(this, handle); }

void Behaviour::StopAllCoroutines() { RoutineRunner::StopAll(this); }

}  // namespace Vantor
