#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

namespace Gui::Elements {

// Drives an animator from a button: its press, its glare and its interactable state. Without an
// animator the button works as before and nothing is animated.
class GUIAnimatedButton : public Vantor::Behaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAnimatedButton>(*this); }

    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<Vantor::Animator> animator;
    bool idleState = false;
    bool glare = true;

    static int32_t Pressed();
    static int32_t IdleAllowed();
    static int32_t GlareOn();
    static int32_t Interactable();

    // The scene tooling's step when the component is added: takes the button beside it and the
    // first animator below with a "Pressed" parameter, and leaves the press to the animator
    // alone by dropping a curve companion's press curves.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int32_t id, bool value);

    Vantor::EventHandle downHandle, upHandle, stateHandle;
};

}  // namespace Gui::Elements
