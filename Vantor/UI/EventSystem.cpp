/*
 * Sends pointer events to the handler components of one object through a single dispatch helper,
 * and holds one selected object for the whole process. Down stores its target in the event record
 * and Up reads it back from there, so the same record has to pass through both.
 */
#include "Vantor/UI/EventSystem.h"

#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"

namespace Vantor {

namespace {

Ref<SceneObject>& Selected() {
    static Ref<SceneObject> selected;
    return selected;
}

// Handlers of enabled components of an active object, taken before any of them runs.
template <class Handler, class Call>
void Execute(SceneObject* target, Call call) {
    if (target == nullptr || !target->activeInHierarchy()) return;
    std::vector<Ref<Component>> components;
    // Held as Refs because a handler may destroy a component whose turn is still to come; its Ref
    // then gives null and it is skipped.
    for (Component* component : target->GetComponents<Component>()) components.emplace_back(component);
    for (auto& ref : components) {
        Component* component = ref.get();
        if (component == nullptr) continue;
        // Checked at each turn, so a handler that disables a later behaviour also silences it.
        // Components that are not behaviours have no such check.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component)) call(*handler);
    }
}

}  // namespace

void EventSystem::Down(SceneObject* target, PointerEventData& eventData) {
    eventData.pointerPress = target;
    Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(eventData); });
}

void EventSystem::Up(PointerEventData& eventData) {
    SceneObject* pressed = eventData.pointerPress;
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(eventData); });
    // Cleared only after the handlers ran, so they still see the press target.
    eventData.pointerPress = nullptr;
}

void EventSystem::Click(SceneObject* target, PointerEventData& eventData) {
    Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

void EventSystem::Tap(SceneObject* target, PointerEventData& eventData) {
    // Down or up handlers may destroy the target, so the click goes through this Ref, not the raw
    // pointer.
    Ref<SceneObject> keep(target);
    Down(target, eventData);
    Up(eventData);
    if (SceneObject* alive = keep.get()) Click(alive, eventData);
}

SceneObject* EventSystem::currentSelectedGameObject() { return Selected().get(); }

void EventSystem::SetSelectedGameObject(SceneObject* selected) { Selected() = Ref<SceneObject>(selected); }

}  // namespace Vantor
