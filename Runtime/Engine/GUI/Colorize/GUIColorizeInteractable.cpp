/*
 * Drives a list of colourisers from whether an interactable can be interacted with. Enabling
 * subscribes to its state changes and disabling unsubscribes; awake, enable, disable and each
 * notification all go through ChangeState, which picks one of two state names and sends it to the
 * list.
 */
#include "Runtime/Engine/GUI/Colorize/GUIColorizeInteractable.h"

#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// The subscription is not copied: a copy sharing the handle could remove the original's callback.
// It subscribes for itself when enabled.
GUIColorizeInteractable::GUIColorizeInteractable(const GUIColorizeInteractable& other)
    : GUIBehaviour(other),
      findColorizeInChildren(other.findColorizeInChildren),
      interactable(other.interactable),
      stateInteractEnabled(other.stateInteractEnabled),
      stateInteractDisabled(other.stateInteractDisabled),
      colorize(other.colorize) {}

// The callback captures this, so it must not outlive the object.
GUIColorizeInteractable::~GUIColorizeInteractable() { Unsubscribe(); }

void GUIColorizeInteractable::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (interactable.get() == nullptr) interactable = GetComponent<GUIInteractable>();
    if (findColorizeInChildren && sceneObject() != nullptr) {
        // The search replaces the whole list and then clears its flag, so it runs once per request
        // and later edits to the list survive.
        colorize.clear();
        for (GUIColorizeAbstract* each : sceneObject()->GetComponentsInChildren<GUIColorizeAbstract>(true))
            colorize.emplace_back(each);
        findColorizeInChildren = false;
    }
}

GUIBehaviour::Event GUIColorizeInteractable::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake();
    ChangeState();
    return flags;
}

void GUIColorizeInteractable::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Drops an earlier subscription first, so that enabling twice does not register two callbacks.
    Unsubscribe();
    if (GUIInteractable* target = interactable.get()) {
        subscribed = target;
        handle = target->OnStateChange().Add([this] { ChangeState(); });
    }
    ChangeState();
}

void GUIColorizeInteractable::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    ChangeState();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIColorizeInteractable::Unsubscribe() {
    // Uses the remembered target, not interactable, which may have been reassigned since
    // subscribing.
    if (GUIInteractable* target = subscribed.get(); target != nullptr && handle.Valid()) target->OnStateChange().Remove(handle);
    subscribed.reset();
    handle = {};
}

void GUIColorizeInteractable::ChangeState() {
    const GUIInteractable* target = interactable.get();
    if (target == nullptr) return;
    const std::string& state = target->Interact() ? stateInteractEnabled : stateInteractDisabled;
    for (auto it = colorize.rbegin(); it != colorize.rend(); ++it) ColorizeExtension::ExtUpdateState(it->get(), state);
}

}  // namespace Quorvik::Engine
