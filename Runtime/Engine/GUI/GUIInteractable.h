#pragma once

#include <cstdint>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

enum class InteractType : int32_t {
    OnDown = 0,
    OnUp = 1,
    OnClick = 2,
    OnHold = 3,
    NonDown = 4,
    NonUp = 5,
    NonClick = 6,
    NonHold = 7,
    OnRepeat = 8,
    NonRepeat = 9,
    OnBegin = 10,
    OnMove = 11,
    OnEnd = 12,
};

// An element that can be switched between interactable and refused. Every interaction of
// every such element is also reported through the one static `OnInteract`.
class GUIInteractable : public GUIBehaviour {
public:
    GUIInteractable() = default;
    GUIInteractable(const GUIInteractable& other) : GUIBehaviour(other), interact(other.interact) {}

    static Vantor::Event<GUIInteractable*, InteractType>& OnInteract();
    Vantor::Event<>& OnStateChange() { return stateChange; }

    virtual bool Interact() const { return interact; }
    virtual void Interact(bool value);

protected:
    virtual void FireSetState();
    virtual void FireInteract(InteractType type);

    Vantor::Event<> stateChange;
    bool interact = true;
};

}  // namespace Quorvik::Engine
