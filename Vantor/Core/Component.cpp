/*
 * Answers name, tag and transform from the owning scene object, with fallbacks while there is
 * none. Destruction runs in a fixed order: hooks, destroyed mark, detach, queued free.
 */
#include "Vantor/Core/Component.h"

#include <string>
#include <typeinfo>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Lifecycle.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"

namespace Vantor {

const std::string& Component::name() const { return sceneObject_ ? sceneObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (sceneObject_) {
        sceneObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

Transform* Component::transform() const { return sceneObject_ ? sceneObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return sceneObject_ ? sceneObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return sceneObject_ && sceneObject_->CompareTag(tag); }

std::string Component::ToString() const {
    const Type* t = GetType();
    return name() + " (" + (t ? t->Name() : std::string(typeid(*this).name())) + ")";
}

void Component::DestroyNow() {
    // The mark is set before the teardown hooks run, so a hook that destroys its own component
    // again ends here.
    if (destroying()) return;
    if (dynamic_cast<Transform*>(this)) {
        Debug::Log(LogType::Warning, "Check logic: a transform cannot be destroyed; destroy its scene object");
        return;
    }
    // TearDown sets the destroying mark itself, then calls OnDisable if enabled and OnDestroy if
    // awoken. The component is still attached, so both hooks can reach its scene object.
    if (auto* b = dynamic_cast<Behaviour*>(this)) {
        Lifecycle::TearDown(b);
    } else {
        SetDestroying();
    }
    MarkDestroyed();
    if (sceneObject_) QueueFree(sceneObject_->Detach(this));
}

}  // namespace Vantor
