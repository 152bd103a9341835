/*
 * Stores whether an element accepts interaction, announces changes on the element's own event and
 * reports interactions on one event shared by all elements.
 */
#include "Runtime/Engine/GUI/GUIInteractable.h"

namespace Quorvik::Engine {

Vantor::Event<GUIInteractable*, InteractType>& GUIInteractable::OnInteract() {
    static Vantor::Event<GUIInteractable*, InteractType> event;
    return event;
}

void GUIInteractable::Interact(bool value) {
    interact = value;
    // Raised even if the value stayed the same.
    FireSetState();
}

void GUIInteractable::FireSetState() { stateChange.Raise(); }

void GUIInteractable::FireInteract(InteractType type) {
    auto& event = OnInteract();
    if (event.Count() > 0) event.Raise(this, type);
}

}  // namespace Quorvik::Engine
