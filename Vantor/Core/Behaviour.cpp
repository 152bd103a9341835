#include "Vantor/Core/Behaviour.h"

#include <cstdio>

#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Frame/RoutineRunner.h"

namespace Vantor {

Behaviour::~Behaviour() {
    Lifecycle::Unregister(this);
    RoutineRunner::StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (sceneObject() && !destroying() && !destroyed()) Lifecycle::Sync(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (destroying() || destroyed() || !sceneObject() || !sceneObject()->activeInHierarchy()) {
        std::fprintf(stderr, "Check logic: routine not started, %s is not active\n", name().c_str());
        return {};
    }
    return RoutineRunner::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineRunner::Stop(this, handle); }

void Behaviour::StopAllCoroutines() { RoutineRunner::StopAll(this); }

}  // namespace Vantor
